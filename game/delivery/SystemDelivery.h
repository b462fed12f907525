#pragma once

// The panel that hires a delivery farmer for the stage: the first hire of each farmer is free,
// later ones take a rewarded advert or gems. A farmer hired by advert or gems takes the player's
// load at once; the free hire of the selling farmer waits for the player's next visit.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/delivery/DeliveryTuning.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/kit/SlidePanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PriceButton;

class SystemDelivery final : public SlidePanel, public AdsRewardReceiver {
  public:
    static constexpr const char* kPath = "UIGameplay/systemDelivery";
    // 0: the selling farmer, 1: the quest farmer.
    int idDelivery = 0;
    std::vector<std::string> spriteDelivery;
    engine::Handle<engine::Image> imageDelivery;
    engine::Handle<engine::Text> textDelivery;
    // [0] the advert and gem buttons, [1] the free hire.
    std::vector<engine::Handle<engine::GameObject>> buttonAll;
    // The gem button, which shows priceGem.
    engine::Handle<PriceButton> textPriceGem;
    // The designers' values, as the template hands them over; priceGem is its hire price.
    DeliveryTuning tuning;
    int& priceGem = tuning.priceGem;

    void SetDelivery(int _idDelivery);
    void Start() override;

    void OnclickUse();
    void OnclickWatchVideo();
    void OnclickUseGem();
    void OnclickClose();

    void VideoSuccess(AdsRewardType typeAdsReward) override;
    void VideoSuccessSell();
    void VideoSuccessQuest();
};

}  // namespace game
