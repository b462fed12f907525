#pragma once

// Builds the two offer panels' templates: the bonus-gem offer and the boss-reward offer, each with
// the reward before and after the multiplier, the advert button and the way out.

namespace engine {
class GameObject;
}

namespace game {

class OffersTemplates {
  public:
    static void BuildWatchGem(engine::GameObject& root);
    static void BuildRewardBoss(engine::GameObject& root);
};

}  // namespace game
