#pragma once

// The offer of a skin box: wear skin 7 (id 0) or skin 9 (id 1) for a while, for a rewarded video.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/boost/BoosterOffer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SystemSkinBooster : public BoosterOffer {
  public:
    static constexpr const char* kPath = "UIGameplay/systemSkinBooster";
    std::vector<std::string> spriteSkin;
    engine::Handle<engine::Image> imageSkin;
    engine::Handle<engine::Text> textSkin;

    void SetBooster(int _idBooster, engine::GameObject* _objectBooster);

    void OnclickWatchVideo();
    void VideoSuccess();
    void UseBoosterSuccess();

    void VideoSuccess(AdsRewardType typeAdsReward) override;

    // The skin a skin box's id lends, or -1.
    static int SkinOf(int id) { return id == 0 ? 7 : id == 1 ? 9 : -1; }
};

}  // namespace game
