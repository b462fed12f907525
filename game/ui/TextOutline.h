#pragma once

// A dark rim around a UI text so it reads on any ground: copies of the text, drawn before it at
// small offsets, that take its string and follow its alpha every frame (a fading popup fades its
// rim too).
// It sits on the parent of the copies and the text, and updates the copies when drawn.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class TextOutline : public engine::Graphic {
  public:
    engine::Handle<engine::Text> source;
    std::vector<engine::Handle<engine::Text>> copies;

    TextOutline() { raycastTarget = false; }
    void Draw(const engine::UiDrawContext& ctx) override;
    void Sync();
};

}  // namespace game
