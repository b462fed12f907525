/*
 * Registers the shop with the game's wiring: its stored values, the pet reward, the touch area,
 * the panel, the prices and the bot's skill. Register fills one Feature and moves it away at the
 * end, so everything has to be set before that. The DefaultArray tables supply the arrays'
 * defaults and also bound the equipped indices: ten entries in levelEffect would let idEffect run
 * from -1 to 9, where -1 is its default.
 */
#include "game/shop/ShopFeature.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/services/PlacementKeys.h"
#include "game/shop/ShopArea.h"
#include "game/shop/ShopBotSkill.h"
#include "game/shop/ShopTemplate.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void ShopFeature::Register() {
    Feature f;
    f.name = "shop";
    // The equipped skin and blade effect are brought into the tables they index.
    f.storeKeys = {
        StoreKey::Int(1, "idSkin", &GameManager::idSkin, 0,
                      StoreKey::Choice(0, static_cast<int>(GameManager::DefaultArray("levelSkin").size()) - 1)),
        StoreKey::Int(18, "idEffect", &GameManager::idEffect, -1,
                      StoreKey::Choice(-1, static_cast<int>(GameManager::DefaultArray("levelEffect").size()) - 1)),
        StoreKey::IntArray(34, "levelSkin", &GameManager::levelSkin, GameManager::DefaultArray("levelSkin")),
        StoreKey::IntArray(38, "levelEffect", &GameManager::levelEffect, GameManager::DefaultArray("levelEffect")),
        StoreKey::IntArray(39, "levelPet", &GameManager::levelPet, GameManager::DefaultArray("levelPet")),
        StoreKey::IntArray(40, "watchAdsPet", &GameManager::watchAdsPet, GameManager::DefaultArray("watchAdsPet"),
                           StoreKey::kCount),
    };
    f.rewards = {
        {AdsRewardType::Pet, {PlacementKeys::R_Booster_Pet}},
    };
    f.areas = {{"Shop", &ShopArea::Touch}};
    // This opener goes straight to ShowUIShop; the stage check is made in ShopArea::Touch.
    f.panels = {{SystemShop::kPath, PanelPlace::Bottom, [](engine::GameObject& root) { ShopTemplate::Build(root); },
                 [](IGameplayScreen& screen) { screen.ShowUIShop(); }}};
    // The panel's template and the bot read these values through Tuning<ShopTuning>().
    f.tuning = {TuningLoader::Keeping<ShopTuning>({"shop.json"}, &ShopTuning::CheckedFrom)};
    f.botSkills = {ShopBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
