/*
 * Plugs the factory into the game by filling one Feature with its saved fields, touch area, panel,
 * tuning file and bot skill, and handing it to Features::Add.
 */
#include "game/factory/FactoryFeature.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/factory/FactoryArea.h"
#include "game/factory/FactoryBotSkill.h"
#include "game/factory/FactoryPanelTemplate.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void FactoryFeature::Register() {
    Feature f;
    f.name = "factory";
    f.storeKeys = {
        StoreKey::Int(16, "amountProduct", &GameManager::amountProduct, 0, StoreKey::kCount),
        StoreKey::Text(25, "saveTimeMakeProduct", &GameManager::saveTimeMakeProduct),
        StoreKey::IntArray(35, "levelUpgradeFactory", &GameManager::levelUpgradeFactory,
                           GameManager::DefaultArray("levelUpgradeFactory"), StoreKey::kCount),
    };
    f.areas = {{"Factory", &FactoryArea::Touch}};
    // The first function builds the panel's content and the second opens it through the screen.
    // The tuning is fetched inside the builder, when it runs, because at registration the loader
    // for it is still being listed below.
    f.panels = {{SystemFactory::kPath, PanelPlace::Bottom,
                 [](engine::GameObject& root) { FactoryPanelTemplate::Build(root, Tuning<FactoryTuning>()); },
                 [](IGameplayScreen& screen) { screen.ShowUIFactory(); }}};
    f.tuning = {TuningLoader::Keeping<FactoryTuning>({"factory.json"})};
    f.botSkills = {FactoryBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
