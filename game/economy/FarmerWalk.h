#pragma once

// What the two delivery farmers share: the farmer waits at his spot with his hand-over marker
// shown; once he has taken the player's load his figure walks the route the map gives him with a
// sack on his back, while his own trigger stays off, and is then put back at his spot.

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/timing/TweenRef.h"

namespace game {

class FarmerWalk : public engine::Component {
  public:
    // Walking speed bought per level in the upgrade panel, in units per second.
    static constexpr float kSpeedPerLevel = 0.12f;
    // Keeps a speed-based move finite when the designer value is missing.
    static constexpr float kMinSpeed = 0.1f;

    engine::Handle<engine::SkeletonAnimation> skeletonFarmer;
    engine::Handle<engine::BoxCollider> box;
    engine::Vec3 posSke;
    float speedBase = 2.5f;
    float speed = 0;

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void SetAnim(const std::string& nameAnim, bool loop);
    void Hide();
    void CheckFlip(engine::Vec3 pos);
    void Return();
    // The second and third legs of the route; each starts when the one before it ends.
    void MoveToQuest2();
    void MoveToQuest3();

    bool IsWalking() const { return walking_; }

  protected:
    // The walk: hides the farmer and starts the first leg.
    void Walk();
    virtual engine::GameObject* Marker() const = 0;
    // The route on the scene's player.
    virtual std::vector<engine::Handle<engine::Transform>> Route() const = 0;
    // Index into GameManager::levelUpgradeDelivery.
    virtual int DeliveryIndex() const = 0;

  private:
    // Walks leg `leg` (0 to 2) or, past the route's end, returns.
    void MoveLeg(size_t leg);

    engine::TweenRef move_;
    bool walking_ = false;
};

}  // namespace game
