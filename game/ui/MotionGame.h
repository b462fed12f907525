#pragma once

// The floating popup of play: the coins a sale brought in, and short notices (storage full,
// blades too weak, quests unfinished, a feature still locked). A popup rises, fades and destroys
// itself; type 1 is a marker that pulses in place for as long as it lives.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class MotionGame final : public engine::Component {
  public:
    static constexpr int kTypePulse = 1;

    int type = 0;
    engine::Handle<engine::Text> text;  // may be empty: the popup still moves, the setters do nothing

    void Start() override;

    // Rises 3 units in 1 s and is destroyed; the text fades to 0.3 over its second half.
    void Fly();
    // Rises 3 units in 1.5 s and is destroyed; the text fades to 0.3 over 1.2 s after 0.5 s.
    void Fly2();
    // "+price".
    void SetText(int price);
    // "Upgrade/Unlock_Feature" with the level in its {0}.
    void SetTextUnlock(int level);
    void DestroyObject();

  private:
    void Rise(float duration, float fadeDuration);
};

}  // namespace game
