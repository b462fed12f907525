#pragma once

// What the two booster offer panels share: they are opened for a box on the field, slide up from
// below the screen with the play area dimmed, and slide away and go when closed. Taking the boost
// removes the box; closing without it leaves the box where it lies.

#include <functional>

#include "engine/core/Handle.h"
#include "game/core/InterfaceHandle.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/IGameplayScreen.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class BoosterOffer : public GameplayPanel, public AdsRewardReceiver {
  public:
    static constexpr float kShownY = 250;
    static constexpr float kHiddenY = -600;
    static constexpr float kSlideIn = 0.5f;
    static constexpr float kSlideOut = 0.25f;

    int idBooster = 0;
    engine::Handle<engine::RectTransform> rectTrans;
    // The box on the field the panel was opened for.
    engine::Handle<engine::GameObject> objectBooster;
    InterfaceHandle<IGameplayScreen> uiGameplay;

    void SetParam(IGameplayScreen* screen) override;
    void Start() override;

    void OnclickClose();
    void DestroyObject();

    // Once the panel is on its way out its buttons do nothing, so a second tap cannot take the
    // boost twice.
    bool closing() const { return closing_; }

  protected:
    static void ButtonSound();
    // The box goes once its boost is taken, unless its time ran out meanwhile.
    void DestroyBox();
    void SlideTo(float y, float duration, std::function<void()> done = nullptr);

  private:
    bool closing_ = false;
};

}  // namespace game
