#pragma once

// Brings a boss after a countdown, from the second stage on. The countdown waits while a boss is
// on the field and starts again from the full interval once it is gone. The seconds left are kept
// in the save.

#include <any>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CreateBossController : public engine::Component {
  public:
    // Template path of the boss.
    std::string boss;
    static float timeCountDown;
    bool isAllowCountDown = true;

    void SetIsAllowCountDown(bool allow) { isAllowCountDown = allow; }
    engine::GameObject* CreateBoss();
    void BossDieHandler(const std::any& data);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
