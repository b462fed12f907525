#pragma once

// A world for the shop, daily-reward and offer panels: the shipped designer tables and texts, the
// advert controller on a scripted advert service, every feature's templates, and a fake gameplay
// screen the panels are handed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/Button.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/services/AdsVideoController.h"
#include "game/templates/GameplayTemplate.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace testing_world {

// The descendant at a path of names ("Pet1/Watch"), or null.
inline engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (int i = 0; i < root.transform().childCount(); ++i) {
        engine::GameObject& child = root.transform().GetChild(i)->gameObject();
        engine::GameObject* hit = nullptr;
        if (child.name() == head)
            hit = slash == std::string::npos ? &child : Find(child, path.substr(slash + 1));
        else
            hit = Find(child, path);
        if (hit) return hit;
    }
    return nullptr;
}

// Presses the button at that path as a player would; false when it is missing, hidden or
// not interactable.
inline bool Press(engine::Component& panel, const std::string& path) {
    engine::GameObject* o = Find(panel.gameObject(), path);
    auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b || !b->IsPressable()) return false;
    b->Click();
    return true;
}

inline bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
inline bool Shown(const engine::Handle<engine::GameObject>& h) { return Shown(h.Get()); }
template <class T>
inline bool Shown(const engine::Handle<T>& h) {
    return h.Get() && h->gameObject().activeInHierarchy();
}

class PanelFixture : public ::testing::Test {
  protected:
    PanelFixture() {
        game::DataGame::ClearTables();
        game::DataGameLoader::Load(*w.engine.CreateObject("DataGame")->AddComponent<game::DataGame>());
        texts = std::make_shared<engine::Localization>();
        texts->Load(engine::AssetPaths::Resolve("i18n"));
        texts->SetLanguage("English");
        w.engine.SetService<engine::Localization>(texts);
        ads = std::make_shared<engine::ScriptedAdvertService>([this] { return w.engine.time().time; });
        w.engine.SetService<engine::AdvertService>(ads);
        w.engine.CreateObject("Ads")->AddComponent<game::AdsVideoController>();
        game::Features::RegisterTemplates(w.engine);
        screen = FakeScreen::Make(w.engine);
        w.RunFrames(1);
    }
    ~PanelFixture() override { game::DataGame::ClearTables(); }

    // Opens a panel from its template as the screen does, and runs its first frame.
    template <class T>
    T* Open(const std::string& path) {
        engine::GameObject* o = w.engine.Instantiate(path, nullptr);
        if (!o) return nullptr;
        T* panel = o->GetComponent<T>();
        if (panel) panel->SetParam(screen);
        w.RunFrames(1);
        return panel;
    }

    TestWorld w;
    std::shared_ptr<engine::Localization> texts;
    std::shared_ptr<engine::ScriptedAdvertService> ads;
    FakeScreen* screen = nullptr;
};

// The gameplay scene itself, for what the panels do to the farmer, the pets and the save.
class GameplaySceneFixture : public ::testing::Test {
  protected:
    GameplaySceneFixture() { ads = testing_world::PrepareGameplayScreen(w); }
    ~GameplaySceneFixture() override { game::DataGame::ClearTables(); }

    game::UIGameplay* Load() {
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        return game::UIGame::Instance();
    }

    // Saves the state, forgets it, and loads it back from the store as the next start would.
    void SaveAndReload() {
        ASSERT_TRUE(w.engine.FindFirst<game::SaveGameController>() ||
                    w.engine.CreateObject("SaveGame")->AddComponent<game::SaveGameController>());
        ASSERT_TRUE(game::SaveGameController::SaveGame());
        game::GameManager::ResetToDefaults();
        w.engine.CreateObject("SaveGameAgain")->AddComponent<game::SaveGameController>();
    }

    TestWorld w;
    std::shared_ptr<engine::ScriptedAdvertService> ads;
};

}  // namespace testing_world
