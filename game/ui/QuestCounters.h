#pragma once

// Shows one counter of carried produce per quest slot the stage uses, with the produce's picture;
// the screen writes the numbers.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

namespace game {

class QuestCounters : public engine::Component {
  public:
    struct Slot {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Image> icon;
    };
    std::vector<Slot> slots;

    void LateUpdate() override;
    // The picture of a produce id, or "" when the id has no price entry.
    static std::string IconOf(int produceId);

  private:
    std::vector<int> shown_;
};

}  // namespace game
