/*
 * Readies a TestWorld for gameplay tests. Both scene helpers clear the designer tables, refill
 * them through a DataGame component, then register the templates and a "GamePlay" scene. One loads
 * that scene itself, while the other leaves the load to its caller, after putting texts, adverts
 * and drawing in place.
 */
#include "tests/support/GameScenes.h"

#include <memory>

#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/templates/GameplayTemplate.h"

namespace testing_world {

void LoadGameplayAt(TestWorld& w, int stage) {
    // Called on the class, before this world has a DataGame, so tables left by an earlier test
    // don't carry over.
    game::DataGame::ClearTables();
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<game::DataGame>();
    game::DataGameLoader::Load(*data);
    game::GameplayTemplate::Register(w.engine);
    w.engine.RegisterScene("GamePlay", [](engine::Engine& e) { game::GameplayTemplate::Build(e); });
    // Static, so it is set before the load for the scene to be built with it.
    game::GameManager::stage = stage;
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
}

std::shared_ptr<engine::ScriptedAdvertService> PrepareGameplayScreen(TestWorld& w) {
    game::DataGame::ClearTables();
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<game::DataGame>();
    game::DataGameLoader::Load(*data);
    w.engine.KeepAcrossLoads(&data->gameObject());
    // The tables are the player's before any gameplay scene is built, as after the start screen.
    w.RunFrames(1);
    auto texts = std::make_shared<engine::Localization>();
    texts->Load(engine::AssetPaths::Resolve("i18n"));
    w.engine.SetService<engine::Localization>(texts);
    // The lambda holds a reference to w, so the adverts must not ask for the time once the world
    // is gone.
    auto ads = std::make_shared<engine::ScriptedAdvertService>([&w] { return w.engine.time().time; });
    w.engine.SetService<engine::AdvertService>(ads);
    engine::RenderSystem::Install(w.engine);
    game::GameplayTemplate::Register(w.engine);
    w.engine.RegisterScene("GamePlay", [](engine::Engine& e) {
        e.CreateObject("Ads")->AddComponent<game::AdsVideoController>();
        game::GameplayTemplate::Build(e);
    });
    return ads;
}

void UseEnglish(engine::Engine& engine, const std::unordered_map<std::string, std::string>& terms) {
    auto loc = std::make_shared<engine::Localization>();
    engine::Language english;
    english.name = "English";
    english.code = std::string("en");
    loc->AddLanguage(english, terms);
    // Chosen by name, so this must match english.name, not the code.
    loc->SetLanguage("English");
    engine.SetService<engine::Localization>(loc);
}

}  // namespace testing_world
