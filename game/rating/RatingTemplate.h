#pragma once

// Builds the rating prompt's template: the centred board with its title, five stars, the question,
// the two wide answers (rate, feedback) and the two small ones (later, no thanks) side by side.

namespace engine {
class GameObject;
}

namespace game {

class RatingTemplate {
  public:
    static constexpr float kBoardWidth = 900, kBoardHeight = 1000;

    static void Build(engine::GameObject& root);
};

}  // namespace game
