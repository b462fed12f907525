#pragma once

// The camera over the farmer. A boss's arrival draws it away to the boss, the farmer held still
// until it is told to come back; it can also shake.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/timing/TweenRef.h"

namespace game {

class JoytickController;

class CameraFollow : public engine::Component {
  public:
    static constexpr float kDepth = -10;
    static constexpr float kSwingSeconds = 1;

    engine::Handle<engine::GameObject> Player;
    // The camera stands at the player's position minus the offset (x and y).
    engine::Vec3 offset;
    int followBossState = 0;
    engine::Handle<engine::Transform> bossTranform;
    engine::Handle<JoytickController> joytick;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // data: the boss's engine::Transform* (or a Handle to it).
    void MoveToBoss(const std::any& data);
    void MoveToPlayer(const std::any& data);
    void ShakeCamera();
    void ShakeCamera1();
    // Where the camera looks this frame, whichever of the two runs its late update first: over the
    // player while following him, else where the swing has brought it.
    engine::Vec3 ViewCentre() const;

  private:
    engine::Vec3 PlayerView() const;
    engine::TweenRef swing_;
};

}  // namespace game
