/*
 * Describes the boost feature to the rest of the game as one record: saved values, advert rewards,
 * touch areas, panels, tuning, templates and the bot's skill. Registering only stores these
 * entries. The callbacks for templates, wiring and panels are handed over to be run later.
 */
#include "game/boost/BoostFeature.h"

#include "engine/core/GameObject.h"
#include "game/boost/BoostBotSkill.h"
#include "game/boost/BoostTemplates.h"
#include "game/boost/BoostTuning.h"
#include "game/boost/BoosterArea.h"
#include "game/boost/SystemBooster.h"
#include "game/boost/SystemSkinBooster.h"
#include "game/boost/TimedBoosts.h"
#include "game/core/GameManager.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void BoostFeature::Register() {
    Feature f;
    f.name = "boost";
    f.storeKeys = {
        StoreKey::Int(22, "countTimeBooster", &GameManager::countTimeBooster, 0),
        StoreKey::IntArray(28, "firstTimeBooster", &GameManager::firstTimeBooster,
                           GameManager::DefaultArray("firstTimeBooster")),
    };
    // A booster box offers storage (0), blade power (1) or speed (2), each with its own placement.
    f.rewards = {
        {AdsRewardType::Booster,
         {PlacementKeys::R_Booster_Capacity, PlacementKeys::R_Booster_Blade, PlacementKeys::R_Booster_Speed}},
        {AdsRewardType::IncreaseCoin, {PlacementKeys::R_Booster_Coin}},
        {AdsRewardType::SkinBooster, {PlacementKeys::R_Booster_Skin}},
    };
    // Pairs each area name with its touch handler, so a renamed area must be changed here as well.
    f.areas = {{"Booster", &BoosterArea::TouchBooster}, {"BoosterSkin", &BoosterArea::TouchSkinBooster}};
    // Opened by name for a look at them: blade power (the first box of every save) and skin 7.
    f.panels = {
        {SystemBooster::kPath, PanelPlace::Bottom, BoostTemplates::BuildSystemBooster,
         [](IGameplayScreen& screen) { screen.ShowUIBooster(1, nullptr); }},
        {SystemSkinBooster::kPath, PanelPlace::Bottom, BoostTemplates::BuildSystemSkinBooster,
         [](IGameplayScreen& screen) { screen.ShowUISkinBooster(0, nullptr); }},
    };
    f.tuning = {TuningLoader::Keeping<BoostTuning>({"boost.json"})};
    f.templates = [](engine::Engine& e) { BoostTemplates::Register(e); };
    // The context arrives as an argument, so nothing from this function is captured and the
    // callback can outlive it.
    f.wire = [](GameplayContext& context) { BoostTemplates::Wire(context); };
    // This only describes the skill. The BoostBotSkill object is created when its hooks are set
    // up.
    f.botSkills = {BoostBotSkill::Skill()};
    // The record is moved away here, so every field has to be filled before this call.
    Features::Add(std::move(f));
}

}  // namespace game
