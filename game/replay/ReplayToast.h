#pragma once

// The note that says where a saved replay went (or that it could not be written): the path stays
// readable for a few seconds, over the pause card too, and counts real time so it also goes while
// the game is paused.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Engine;
}

namespace game {

class ReplayToast : public engine::Component {
  public:
    // Over the pause card, under the adverts.
    static constexpr int kSortingOrder = 25000;
    static constexpr float kSeconds = 6;

    static ReplayToast* Show(engine::Engine& engine, bool saved, const std::string& pathOrError);

    void Update() override;

  private:
    float left_ = kSeconds;
};

}  // namespace game
