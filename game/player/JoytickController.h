#pragma once

// Moves the player by the on-screen stick and faces the figure along its path. Picks the standing or
// walking animation (their laden variants once storage is full), puts on a skin with its bonus,
// runs the special skill of skins that carry one, and holds the pace that upgrades, boosts and the
// blade ring adjust.

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"

namespace game {

class BladeController;

class JoytickController : public engine::Component {
  public:
    static constexpr const char* kSkinPathPrefix = "SkeletonFarmer/Human_";

    int idRun = -1;
    float baseSpeed = 0;
    float upgradeSpeed = 0;
    float maxSpeed = 0;
    float timeMaxSkill = 0;
    engine::Handle<engine::GameObject> barSkill;
    engine::Handle<engine::Image> imgSlideSkill;
    float timeSkill = 0;
    float speed = 0;
    float crrSpeed = 0;
    bool isMaxSpeed = false;
    bool isChange = false;
    bool isAllowMove = true;
    int idSkinChange = 0;
    int idSkinCurrent = 0;
    engine::Handle<engine::RigidBody> rigi;
    bool isSkill = false;
    engine::Handle<engine::SkeletonAnimation> skeletonPlayer;
    engine::Handle<BladeController> bladeCon;
    std::string effSkillNormal;
    std::string effSkillBig;
    engine::Vec2 vectorJoytick;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // Bound to the stick.
    void OnMoveJoy(engine::Vec2 vec);
    void OnStopPlayer();

    void ChangeSkin(int idSkin);
    void TrySkin(int idSkin);
    void ChangeSkinBooster(int idSkin);
    void EndChangeSkinBooster();
    void CheckSkin(int idSkin);
    void UpgradeSpeed();
    void MaxSpeed();
    void EndMaxSpeed();
    void ReturnSpeed();
    void SetSpeed(float s) { speed = s; }
    void StatusIdle() { idRun = -1; }
    void Idle();
    void SetIsAllowMove(bool isAllow) { isAllowMove = isAllow; }
    void CheckUseSkill();

    static bool HasSkill(int idSkin) { return idSkin == 7 || idSkin == 9 || idSkin == 10; }

  private:
    void Dress(int idSkin);
    void Walk();
    // Changes the animation only when another one plays; the time scale goes with the change.
    void PlayAnimation(const std::string& name, bool loop, float timeScale);
    static bool StorageFull();
};

}  // namespace game
