#include "tests/support/GameScenes.h"

#include <memory>

#include "engine/i18n/Localization.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/templates/GameplayTemplate.h"

namespace testing_world {

void LoadGameplayAt(TestWorld& w, int stage) {
    game::DataGame::ClearTables();
    auto* data = w.engine.CreateObject("DataGame")->AddComponent<game::DataGame>();
    game::DataGameLoader::Load(*data);
    game::GameplayTemplate::Register(w.engine);
    w.engine.RegisterScene("GamePlay", [](engine::Engine& e) { game::GameplayTemplate::Build(e); });
    game::GameManager::stage = stage;
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
}

void UseEnglish(engine::Engine& engine, const std::unordered_map<std::string, std::string>& terms) {
    auto loc = std::make_shared<engine::Localization>();
    engine::Language english;
    english.name = "English";
    english.code = "en";
    loc->AddLanguage(english, terms);
    loc->SetLanguage("English");
    engine.SetService<engine::Localization>(loc);
}

}  // namespace testing_world
