/*
 * Keeps the bridge's barrier, body and price text in step with the wood paid. Payments enter
 * through BuildingBride, which leaves the sums to the static Pay and touches the scene afterwards;
 * Start restores the same view from the stored state.
 */
#include "game/economy/UnlockBridge.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"

namespace game {

void UnlockBridge::OnCreate() { boxCollider = gameObject().GetComponent<engine::BoxCollider>(); }

void UnlockBridge::Start() {
    SetText();
    ShowOpen(GameManager::isUnlockBridge != 0);
}

std::string UnlockBridge::ProgressText(int paid, int required) {
    return std::to_string(paid) + "/" + std::to_string(required);
}

void UnlockBridge::SetText() {
    if (auto* t = textUnlock.Get()) t->text = ProgressText(GameManager::woodOpenBridge, requiredWood);
}

bool UnlockBridge::Pay(int wood, int required, bool locked) {
    // The wood is added before the lock is checked, so a locked bridge still collects it. With 15
    // of 20 paid, 8 more make 23: the bridge opens and 20 is stored.
    Saturating::AddTo(GameManager::woodOpenBridge, wood);
    if (GameManager::woodOpenBridge < required || locked) return false;
    GameManager::isUnlockBridge = 1;
    // Wood beyond the price is lost.
    GameManager::woodOpenBridge = required;
    return true;
}

void UnlockBridge::BuildingBride(int wood) {
    // Read before Pay, which may cut the stored sum; in that example the text reads "23/20".
    int before = GameManager::woodOpenBridge;
    bool opened = Pay(wood, requiredWood, isUnlock);
    // The text shows the sum before the excess is cut; it goes away with the barrier.
    if (auto* t = textUnlock.Get()) t->text = ProgressText(Saturating::Add(before, wood), requiredWood);
    if (opened) ShowOpen(true);
}

void UnlockBridge::ShowOpen(bool open) {
    // Barrier and collider are on exactly when the bridge is off; a missing piece is skipped.
    if (auto* box = BoxChanBridge.Get()) box->SetActive(!open);
    if (auto* b = Bridge.Get()) b->SetActive(open);
    if (auto* c = boxCollider.Get()) c->SetEnabled(!open);
}

}  // namespace game
