#pragma once

// The offer of a box's booster (0 unlimited storage, 1 blade max-power, 2 top walking speed): free
// the first time, then for a rewarded video or for gems.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/boost/BoostTuning.h"
#include "game/boost/BoosterOffer.h"
#include "game/ui/kit/PriceButton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SystemBooster : public BoosterOffer {
  public:
    static constexpr const char* kPath = "UIGameplay/systemBooster";
    static constexpr int kBoosters = 3;

    std::vector<std::string> spriteBooster;
    engine::Handle<engine::Image> imageBooster;
    engine::Handle<engine::Text> textBooster;
    engine::Handle<engine::Text> textPriceGem;
    // The designers' values, as the template hands them over; priceGem is a boost's gem price.
    BoostTuning tuning;
    int& priceGem = tuning.priceGem;
    // The gem button, which greys out while the gems are short.
    engine::Handle<PriceButton> buttonGem;
    // 0: the video and gem buttons of a paid use; 1: the free first-use button.
    std::vector<engine::Handle<engine::GameObject>> buttonAll;

    void SetBooster(int _idBooster, engine::GameObject* _objectBooster);
    void Start() override;

    void OnclickUse();
    void OnclickWatchVideo();
    void VideoSuccessBooster();
    void OnclickUseGem();
    void UseBoosterSuccess();

    void VideoSuccess(AdsRewardType typeAdsReward) override;

    // Whether a booster id names a boost at all.
    static bool IsBooster(int id) { return id >= 0 && id < kBoosters; }
};

}  // namespace game
