#pragma once

// The camera tracks the player. A boss showing up makes it pan across to the boss (the player is held
// still until it returns) and back on request; it can also shake.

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
    // A new game opens on the place to go: held this long, then the camera glides to the farmer
    // (at once if he walks), easing in at this rate but never slower than the glide speed, which
    // is above his fastest walk.
    static constexpr float kPreviewSeconds = 1.6f;
    static constexpr float kGlideRate = 4;
    static constexpr float kGlideSpeed = 8;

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
    // player while following him, else where the swing or the preview has brought it.
    engine::Vec3 ViewCentre() const;
    // Shows `place` first, then glides to the farmer. The farmer may walk meanwhile.
    void Preview(engine::Vec3 place);
    bool previewing() const { return previewLeft_ > 0 || gliding_; }

  private:
    engine::Vec3 PlayerView() const;
    // The preview's frame: true while it still holds the camera.
    bool UpdatePreview();
    engine::TweenRef swing_;
    float previewLeft_ = 0;
    bool gliding_ = false;
    engine::Vec3 previewFrom_;
};

}  // namespace game
