#pragma once

// The panel that hires a delivery farmer for the stage: the first hire of each farmer is free,
// later ones take a rewarded advert or gems. A farmer hired by advert or gems takes the player's
// load at once; the free hire of the selling farmer waits for the player's next visit.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/InterfaceHandle.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/GameplayPanel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SystemDelivery : public GameplayPanel, public AdsRewardReceiver {
  public:
    static constexpr float kShownY = 250;
    static constexpr float kHiddenY = -600;

    // 0: the selling farmer, 1: the quest farmer.
    int idDelivery = 0;
    engine::Handle<engine::RectTransform> rectTrans;
    std::vector<std::string> spriteDelivery;
    engine::Handle<engine::Image> imageDelivery;
    engine::Handle<engine::Text> textDelivery;
    // [0] the advert and gem buttons, [1] the free hire.
    std::vector<engine::Handle<engine::GameObject>> buttonAll;
    engine::Handle<engine::Text> textPriceGem;
    int priceGem = 3;
    InterfaceHandle<IGameplayScreen> uiGameplay;

    void SetParam(IGameplayScreen* screen) override;
    void SetDelivery(int _idDelivery) override;
    void Start() override;

    void OnclickUse();
    void OnclickWatchVideo();
    void OnclickUseGem();
    void OnclickClose();
    // Sliding out after a close; its buttons take no more presses.
    bool IsClosing() const { return closing_; }

    void VideoSuccess(int typeAdsReward) override;
    void VideoSuccessSell();
    void VideoSuccessQuest();

  private:
    bool closing_ = false;
};

}  // namespace game
