#pragma once

// Shows one counter of carried produce per quest slot the stage uses, with the produce's picture;
// the screen writes the numbers. The counters sit in the screen's top corner, where the walk often
// brings the quest board or the quest farmer's placard: they fade while one of those is under them.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Drawable.h"

namespace engine {
class Image;
}

namespace game {

class QuestCounters : public engine::Component {
  public:
    static constexpr float kFadedAlpha = 0.25f;

    struct Slot {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> icon;
    };
    std::vector<Slot> slots;

    void LateUpdate() override;
    // The picture of a produce id, or "" when the id has no price entry.
    static std::string IconOf(int produceId);
    // Whether the counters are faded over a quest board.
    bool faded() const { return alpha_ < 1; }

  private:
    // The shown counters' screen rectangle (pixels, y down); false when none is shown.
    bool ScreenArea(engine::Rect& out) const;
    // Whether the board or the quest farmer's placard lies under that rectangle.
    bool OverQuestSign(const engine::Rect& area) const;
    void SetAlpha(float alpha);

    std::vector<int> shown_;
    float alpha_ = 1;
};

}  // namespace game
