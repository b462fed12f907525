#pragma once

// A panel the gameplay screen opens from a template: right after it is made it is handed the
// screen, and with some openers what it opens for (a farmer, a booster, a reward).

#include "engine/core/Component.h"
#include "game/core/DataRecords.h"

namespace engine {
class GameObject;
}

namespace game {

class IGameplayScreen;

class GameplayPanel : public engine::Component {
  public:
    virtual void SetParam(IGameplayScreen* screen) = 0;
    // Openers that hand over more than the screen; a panel overrides those it is opened with.
    virtual void SetParam(IGameplayScreen* screen, int gemBase) {
        (void)gemBase;
        SetParam(screen);
    }
    virtual void SetParam(IGameplayScreen* screen, RewardInfo rewardInfo) {
        (void)rewardInfo;
        SetParam(screen);
    }
    // 0: the selling farmer, 1: the quest farmer.
    virtual void SetDelivery(int idDelivery) { (void)idDelivery; }
    virtual void SetBooster(int idBooster, engine::GameObject* objectBooster) {
        (void)idBooster;
        (void)objectBooster;
    }
};

}  // namespace game
