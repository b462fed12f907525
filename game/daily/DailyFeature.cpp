/*
 * Describes the daily reward as one Feature record and hands it to the feature list. The record
 * ties the saved day and box states to GameManager's fields, and the panel's path to its builder
 * and its opener. The tuning file and the bot's skill travel in the same record.
 */
#include "game/daily/DailyFeature.h"

#include "game/core/GameManager.h"
#include "game/daily/DailyBotSkill.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailyRewardTemplate.h"
#include "game/daily/DailyTuning.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void DailyFeature::Register() {
    Feature f;
    f.name = "daily";
    f.storeKeys = {
        StoreKey::Int(15, "saveDay", &GameManager::saveDay, -1),
        StoreKey::IntArray(37, "bonusDailyRewards", &GameManager::bonusDailyRewards,
                           GameManager::DefaultArray("bonusDailyRewards")),
    };
    f.panels = {{DailyReward::kPath, PanelPlace::Middle,
                 [](engine::GameObject& root) { DailyRewardTemplate::Build(root); },
                 [](IGameplayScreen& screen) { screen.ShowUIDailyReward(); }}};
    f.tuning = {TuningLoader::Keeping<DailyTuning>({"daily.json"})};
    f.botSkills = {DailyBotSkill::Skill()};
    // The record is moved from, so every field has to be filled before this call.
    Features::Add(std::move(f));
}

}  // namespace game
