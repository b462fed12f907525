#pragma once

// The boss-reward offer, shown when a boss has finished dying: the boss's reward (coins or gems) is
// paid as the panel closes, as it is when the player declines, or `radius` times over after an
// advert watched to the end. Exactly one of the two is paid.

#include <string>

#include "engine/core/Handle.h"
#include "game/core/DataRecords.h"
#include "game/offers/OffersTuning.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/kit/SlidePanel.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SystemWatchReward : public SlidePanel, public AdsRewardReceiver {
  public:
    static constexpr const char* kPath = "UIGameplay/systemRewardBoss";
    // The decline button's caption: what it pays, the base reward.
    static constexpr const char* kTakeTerm = "Offer/Take";
    engine::Handle<engine::Text> textBefore, textAfter;
    // The designers' values, as the template hands them over; radius is the boss multiplier.
    OffersTuning tuning;
    int& radius = tuning.bossMultiplier;
    engine::Handle<engine::Text> textEvolve, txtLoseIt, title;
    engine::Handle<engine::Image> rewardImageLeft, rewardImageRight;
    std::string spriteCoin, spriteGem;
    engine::Handle<engine::Button> btnWatchAds;
    int amount = 0;
    int rewardX = 0;
    TypeReward typeReward = TypeReward::Coin;

    // The reward of the boss just killed.
    void SetReward(RewardInfo rewardInfo);
    void Start() override;

    void OnclickWatchVideo();
    void VideoSuccess(AdsRewardType typeAdsReward) override;
    void OnclickClose();
    void Reward(int num);
    void SetRewardImage(const std::string& sprite);
    void Close();

  private:
};

}  // namespace game
