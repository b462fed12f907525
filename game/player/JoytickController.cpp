/*
 * Turns stick input into movement and keeps the skin's effects in step with the figure. OnMoveJoy
 * and OnStopPlayer just record a state in idRun, and Update acts on it each frame by walking or
 * idling. Skin changes go through Dress to CheckSkin, which rewrites the shared bonus table and
 * then has blades, capacity and speed recomputed from it. A temporary skin or speed boost sits on
 * top of the normal value, which is kept aside to return to.
 */
#include "game/player/JoytickController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/timing/Tweens.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/harvest/BladeController.h"
#include "game/harvest/IHit.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
constexpr float kSkillReachBig = 6;
constexpr float kSkillReachNormal = 4;
// The one skin with the wide reach; the other skins that HasSkill accepts, 9 and 10, use the
// normal one.
constexpr int kSkinBig = 7;
// Walking speed points of a speed skin per unit of speed.
constexpr float kSpeedBonusScale = 130;
}  // namespace

void JoytickController::OnCreate() { rigi = GetComponent<engine::RigidBody>(); }

void JoytickController::Start() { ChangeSkin(GameManager::idSkin); }

// The sign of x picks the facing: 0 is left, 1 is right. Straight up or down gives 2, which walks
// but leaves the figure facing as it was.
void JoytickController::OnMoveJoy(engine::Vec2 vec) {
    vectorJoytick = vec;
    if (vec.x < 0)
        idRun = 0;
    else if (vec.x > 0)
        idRun = 1;
    else if (vec.x == 0)
        idRun = 2;
}

void JoytickController::OnStopPlayer() {
    idRun = -1;
    vectorJoytick = {};
    if (auto* r = rigi.Get()) r->SetVelocity({0, 0});
}

void JoytickController::Update() {
    auto* figure = skeletonPlayer.Get();
    switch (idRun) {
        case 0:
            Walk();
            if (figure) figure->SetScaleX(-1);
            break;
        case 1:
            Walk();
            if (figure) figure->SetScaleX(1);
            break;
        case 2:
            Walk();
            break;
        default:
            Idle();
            break;
    }
    // The skill charges by frame time up to timeMaxSkill. The last step may overshoot it, so the
    // bar is held at 1: with a maximum of 10, a charge of 9.99 plus 0.02 shows 1.
    if (isSkill && timeSkill < timeMaxSkill) {
        timeSkill += engine().time().deltaTime;
        if (auto* img = imgSlideSkill.Get()) img->fillAmount = timeSkill >= timeMaxSkill ? 1 : timeSkill / timeMaxSkill;
    }
}

void JoytickController::Walk() {
    if (!isAllowMove) return;
    // Normalizing drops the stick's deflection: a light push walks as fast as a full one, and
    // diagonals are no faster.
    engine::Vec2 step = vectorJoytick.Normalized() * (speed * engine().time().deltaTime);
    transform().SetPosition(transform().position() + engine::Vec3(step));
    // Faster walking plays faster: at baseSpeed the scale is 1.1, and 3 units above it the scale
    // is 2.1. It is applied when the animation starts, so a speed change during the same animation
    // does not alter it.
    PlayAnimation(StorageFull() ? "Move_Bao" : "Move", true, (speed - baseSpeed) / 3 + 1.1f);
}

void JoytickController::Idle() {
    PlayAnimation(StorageFull() ? "Idle_Bao" : "Idle", true, 1);
    if (auto* r = rigi.Get()) r->SetVelocity({0, 0});
}

void JoytickController::PlayAnimation(const std::string& name, bool loop, float timeScale) {
    auto* figure = skeletonPlayer.Get();
    // Setting the running animation again each frame would keep restarting it at its first frame.
    if (!figure || figure->CurrentAnimationName() == name) return;
    if (engine::TrackEntry* entry = figure->SetAnimation(0, name, loop)) entry->timeScale = timeScale;
}

bool JoytickController::StorageFull() {
    auto* player = PlayerController::Instance.Get();
    return player && player->isFull;
}

void JoytickController::Dress(int idSkin) {
    if (auto* figure = skeletonPlayer.Get()) figure->Initialize(kSkinPathPrefix + std::to_string(idSkin));
    CheckSkin(idSkin);
}

void JoytickController::ChangeSkin(int idSkin) {
    // A booster skin takes precedence: while it lasts, the requested id is ignored and the
    // booster's is worn.
    if (isChange) {
        Dress(idSkinChange);
        return;
    }
    Dress(idSkin);
}

void JoytickController::TrySkin(int idSkin) { Dress(idSkin); }

void JoytickController::ChangeSkinBooster(int idSkin) {
    isChange = true;
    idSkinChange = idSkin;
    Dress(idSkin);
}

void JoytickController::EndChangeSkinBooster() {
    // The flag has to be cleared before ChangeSkin, which would otherwise dress the player in
    // idSkinChange, now 0.
    isChange = false;
    idSkinChange = 0;
    ChangeSkin(GameManager::idSkin);
}

// Applies everything that depends on the worn skin. An id outside the tables is accepted and
// simply brings no bonus.
void JoytickController::CheckSkin(int idSkin) {
    idSkinCurrent = idSkin;
    int level =
        idSkin >= 0 && idSkin < static_cast<int>(GameManager::levelSkin.size()) ? GameManager::levelSkin[idSkin] : 0;
    // Levels count from 1 and the table from 0, so level 3 reads entry 2; level 0 reads the first
    // entry, as level 1 does.
    int index = level >= 1 ? level - 1 : 0;
    auto& bonus = GameManager::increaseSkin;
    // Cleared first so that the former skin's bonus does not add to the new one's.
    std::fill(bonus.begin(), bonus.end(), 0.0f);
    if (idSkin >= 0 && idSkin < static_cast<int>(DataGame::listDataSkin.size())) {
        const DataSkin* skin = DataGame::listDataSkin[idSkin].get();
        if (skin && skin->type >= 0 && skin->type <= 3 && !skin->data.empty() &&
            skin->type < static_cast<int>(bonus.size())) {
            // A level beyond the table keeps its last value.
            index = std::min(index, static_cast<int>(skin->data.size()) - 1);
            bonus[skin->type] = static_cast<float>(skin->data[index]);
        }
    }
    // From here on the fresh bonuses are read: entry 0 by the blades, entry 1 by SetMaxCapacity
    // and entry 2 by UpgradeSpeed. These calls must stay below the table update.
    if (auto* blades = bladeCon.Get()) blades->SetStrengthSkin(static_cast<int>(bonus[0]));
    if (auto* player = PlayerController::Instance.Get()) player->SetMaxCapacity();
    UpgradeSpeed();
    isSkill = HasSkill(idSkin);
    if (auto* bar = barSkill.Get()) bar->SetActive(isSkill);
}

void JoytickController::UpgradeSpeed() {
    if (isMaxSpeed) {
        speed = maxSpeed;
        return;
    }
    // The skin's points are scaled down: 26 points add 26 / 130 = 0.2 to the speed. The sum is
    // capped at maxSpeed.
    float s = baseSpeed + upgradeSpeed * static_cast<float>(GameManager::levelUpgradeCapacity[0]) +
              GameManager::increaseSkin[2] / kSpeedBonusScale;
    speed = crrSpeed = std::min(maxSpeed, s);
}

void JoytickController::MaxSpeed() {
    isMaxSpeed = true;
    speed = maxSpeed;
}

void JoytickController::EndMaxSpeed() {
    isMaxSpeed = false;
    speed = crrSpeed;
}

void JoytickController::ReturnSpeed() { speed = isMaxSpeed ? maxSpeed : crrSpeed; }

void JoytickController::CheckUseSkill() {
    if (!isSkill || timeSkill < timeMaxSkill) return;
    timeSkill = 0;
    engine::Tweens::ShakePosition(transform(), 0.5f, 1, 5, 40, false, true).SetEase(engine::Ease::Linear);
    bool big = idSkinCurrent == kSkinBig;
    float reach = big ? kSkillReachBig : kSkillReachNormal;
    if (auto* eff = engine().Instantiate(big ? effSkillBig : effSkillNormal, &transform())) {
        eff->transform().SetLocalPosition({0, 0, 0});
        // The effect's lifetime follows the reach: 3 seconds for the big skill, 2 for the normal
        // one.
        engine().Destroy(eff, reach / 2);
    }
    // The targets are gathered as handles before any is hit, because a harvest may destroy objects
    // further down the list; those then read as null and are skipped.
    std::vector<engine::Handle<engine::Component>> targets;
    for (engine::Collider* c :
         engine::Physics::OverlapCircleAll(transform().position().xy(), reach, engine::Layers::Mask("Fruit")))
        if (IHit* hit = c->gameObject().GetComponent<IHit>())
            targets.emplace_back(dynamic_cast<engine::Component*>(hit));
    for (auto& t : targets)
        if (auto* c = t.Get()) dynamic_cast<IHit*>(c)->ThuhoachNow(transform());
}

}  // namespace game
