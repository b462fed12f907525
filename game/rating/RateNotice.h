#pragma once

// A short note over the game after a rate button or answer sends the player elsewhere: on a desktop
// the page opens in another window, and without the note nothing in the game would show it happened.
// It stands for a moment, fades and goes; a new one replaces the one up.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class Image;
class Text;
}  // namespace engine

namespace game {

class RateNotice : public engine::Component {
  public:
    // Over the panels, under the pause card and the adverts.
    static constexpr int kSortingOrder = 1000;
    static constexpr float kSeconds = 2.5f;
    static constexpr float kFadeSeconds = 0.4f;

    static RateNotice* Show(engine::Engine& engine, const std::string& term);
    // The note up now, or null.
    static RateNotice* Current();

    const std::string& term() const { return term_; }
    void Update() override;

  private:
    std::string term_;
    float left_ = kSeconds;
    engine::Handle<engine::Image> back_;
    engine::Handle<engine::Text> text_;
};

}  // namespace game
