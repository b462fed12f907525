#pragma once

// The bonus-gem offer, shown once a gem zombie's gems have reached the player: an advert raises
// what the zombie gave to `amount` times as much. The bonus button starts the advert and closes the
// panel at once, so the payout usually comes after the panel is gone; the panel leaves the payout
// with the advert controller, and the player who watched to the end still gets the gems.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/offers/OffersTuning.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/kit/SlidePanel.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SystemWatchGem : public SlidePanel, public AdsRewardReceiver {
  public:
    static constexpr const char* kPath = "UIGameplay/systemWatchGem";
    std::vector<engine::Handle<engine::Text>> textBeforeAfter;  // [0] the gems received, [1] after the bonus
    engine::Handle<engine::Text> textGem;
    // The designers' values, as the template hands them over; amount is the gem multiplier.
    OffersTuning tuning;
    int& amount = tuning.gemMultiplier;
    int baseGem = 0;
    int gemX = 0;

    // The gems the zombie gave, which the advert would multiply.
    void SetBaseGem(int _baseGem);
    void Start() override;

    void OnclickWatchVideo();
    void VideoSuccess(AdsRewardType typeAdsReward) override;
    void OnclickClose();

    // Adds the bonus for a zombie's `baseGem` gems at `gemX` in all.
    static void GrantBonus(int baseGem, int gemX);

  private:
    bool paid_ = false;
};

}  // namespace game
