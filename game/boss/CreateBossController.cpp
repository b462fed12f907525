/*
 * Counts down in Update, creates the boss at zero and then waits for the onDestroyBoss topic
 * before counting again.
 */
#include "game/boss/CreateBossController.h"

#include "engine/core/Engine.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/Observer.h"

namespace game {

float CreateBossController::timeCountDown = 0;

namespace {
constexpr const char* kOnBossGone = "BossDieHandler";
}

void CreateBossController::OnCreate() {
    Observer::Instance().AddObserver(
        TopicName::onDestroyBoss,
        Observer::Callback(this, kOnBossGone, [this](const std::any& d) { BossDieHandler(d); }));
}

void CreateBossController::OnDestroy() {
    // The function is left null: owner and name identify the observer, so both must match those
    // given in OnCreate.
    Observer::Instance().RemoveObserver(TopicName::onDestroyBoss, Observer::Callback(this, kOnBossGone, nullptr));
}

void CreateBossController::Start() {
    // Otherwise the static value carries on from where it stood.
    if (GameManager::isFirstBoss) timeCountDown = DataGame::_timeBossAppear;
    if (GameManager::stage > 0) engine().templates().Prepare(boss);
}

void CreateBossController::Update() {
    if (!isAllowCountDown || GameManager::stage <= 0) return;
    timeCountDown -= engine().time().deltaTime;
    if (timeCountDown > 0) return;
    CreateBoss();
    // Refilled now, but it stands still until BossDieHandler raises the flag that CreateBoss
    // lowered.
    timeCountDown = DataGame::_timeBossAppear;
}

engine::GameObject* CreateBossController::CreateBoss() {
    isAllowCountDown = false;
    return engine().Instantiate(boss, nullptr);
}

void CreateBossController::BossDieHandler(const std::any&) { isAllowCountDown = true; }

}  // namespace game
