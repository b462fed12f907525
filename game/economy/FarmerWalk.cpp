/*
 * Runs the round trip both farmers share. Walk switches off the trigger and marker and starts leg
 * 0; the end of each leg starts the next through MoveToQuest2 and MoveToQuest3, and Return puts
 * everything back. walking_ is true from Walk until Return, and the subclasses supply only the
 * marker, the route and the upgrade index.
 */
#include "game/economy/FarmerWalk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"
#include "game/core/GameManager.h"

namespace game {

void FarmerWalk::OnCreate() {
    // A box assigned beforehand is kept; otherwise the one on this object is used.
    if (!box.Get()) box = gameObject().GetComponent<engine::BoxCollider>();
    // World position of the waiting spot, to which Return puts the figure back.
    if (auto* figure = skeletonFarmer.Get()) posSke = figure->transform().position();
}

// A missing upgrade entry counts as level 0. With the default base, level 5 gives 2.5 + 0.12 * 5 =
// 3.1.
void FarmerWalk::Start() {
    int k = DeliveryIndex();
    int level =
        k < static_cast<int>(GameManager::levelUpgradeDelivery.size()) ? GameManager::levelUpgradeDelivery[k] : 0;
    speed = speedBase + kSpeedPerLevel * static_cast<float>(level);
}

void FarmerWalk::OnDestroy() { move_.Kill(); }

void FarmerWalk::SetAnim(const std::string& nameAnim, bool loop) {
    auto* figure = skeletonFarmer.Get();
    // Setting the running animation again would restart its loop.
    if (!figure || figure->CurrentAnimationName(0) == nameAnim) return;
    figure->SetAnimation(0, nameAnim, loop);
}

void FarmerWalk::Hide() {
    if (auto* b = box.Get()) b->SetEnabled(false);
    if (auto* marker = Marker()) marker->SetActive(false);
}

void FarmerWalk::CheckFlip(engine::Vec3 pos) {
    auto* figure = skeletonFarmer.Get();
    if (!figure) return;
    figure->SetScaleX(figure->transform().position().x < pos.x ? 1.0f : -1.0f);
}

void FarmerWalk::Return() {
    // The move is stopped first, or it could drag the figure off the spot again.
    move_.Kill();
    walking_ = false;
    if (auto* b = box.Get()) b->SetEnabled(true);
    if (auto* figure = skeletonFarmer.Get()) figure->transform().SetPosition(posSke);
    if (auto* marker = Marker()) marker->SetActive(true);
    SetAnim("Idle", true);
}

void FarmerWalk::Walk() {
    // A second hand-over cannot reach a walking farmer: his trigger is off until he is back.
    if (walking_) return;
    walking_ = true;
    Hide();
    SetAnim("Move_Bao", true);
    MoveLeg(0);
}

void FarmerWalk::MoveToQuest2() { MoveLeg(1); }

void FarmerWalk::MoveToQuest3() { MoveLeg(2); }

// Skipping a gap raises leg itself, and the callback captures the raised value. With the middle
// point empty, leg 1 becomes 2, and its end leads to Return.
void FarmerWalk::MoveLeg(size_t leg) {
    std::vector<engine::Handle<engine::Transform>> route = Route();
    // A map may give fewer than three points, or leave a gap: the walk takes the points it has.
    while (leg < route.size() && leg < 3 && !route[leg].Get()) ++leg;
    auto* figure = skeletonFarmer.Get();
    if (!figure || leg >= route.size() || leg >= 3) {
        Return();
        return;
    }
    engine::Vec3 to = route[leg]->position();
    CheckFlip(to);
    // The callback holds a handle and not a bare pointer, so a farmer destroyed meanwhile is seen
    // as null.
    engine::Handle<FarmerWalk> self = this;
    move_ = engine::Tweens::Move(figure->transform(), to, std::max(speed, kMinSpeed))
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, leg] {
                    auto* farmer = self.Get();
                    if (!farmer) return;
                    if (leg == 0)
                        farmer->MoveToQuest2();
                    else if (leg == 1)
                        farmer->MoveToQuest3();
                    else
                        farmer->Return();
                });
}

}  // namespace game
