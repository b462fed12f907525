#pragma once

// Builds the daily reward panel's template: the seven gift boxes with their day, their gift, the
// light of a box ready to collect and the tick of a collected one, and the close button.

namespace engine {
class GameObject;
}

namespace game {

class DailyRewardTemplate {
  public:
    static void Build(engine::GameObject& root);
};

}  // namespace game
