#include "game/boss/BossFeature.h"

#include "game/boss/BossBotSkill.h"
#include "game/boss/BossController.h"
#include "game/boss/BossLane.h"
#include "game/boss/BossTemplates.h"
#include "game/boss/BossTuning.h"
#include "game/boss/CreateBossController.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/wiring/Features.h"

namespace game {

void BossFeature::Register() {
    Feature f;
    f.name = "boss";
    f.storeKeys = {
        StoreKey::Int(20, "indexBoss", &GameManager::indexBoss, 0, StoreKey::Range{0, SaveGameController::kMaxStage}),
        StoreKey::Int(21, "currentHpBoss", &BossController::currentHp, 0),
        // A countdown no interval of the tables could give (or no number) would hold every boss back
        // for good: the next one is due instead.
        StoreKey::Float(24, "timeCountDownBoss", &CreateBossController::timeCountDown, 0,
                        DataGame::kLongestBossInterval),
        StoreKey::Flag(26, "isFirstBoss", &GameManager::isFirstBoss, true),
    };
    f.mapClasses = {{"bossLane", BossLane::Build}};
    f.tuning = {
        TuningLoader::Keeping<BossTuning>({"boss.json"}, &BossTuning::CheckedFrom),
        // The lanes of the maps the stages use; no file of its own.
        {{}, [](const std::filesystem::path& dir) { BossLane::CheckLayouts(dir.parent_path()); }},
    };
    f.templates = [](engine::Engine& e) { BossTemplates::Register(e); };
    f.botSkills = {BossBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
