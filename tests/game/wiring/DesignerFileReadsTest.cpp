// A run reads each designer file once: the start screen, the gameplay scene, a reload of it and
// every panel the features register, opened through the screen in both loads, take their values
// from what was parsed the first time.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/JsonFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ScriptedAdvertService.h"
#include "game/core/DataGame.h"
#include "game/core/TuningRegistry.h"
#include "game/templates/SceneTemplates.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// Reads so far of every file a feature's loader names.
std::map<std::string, int> Reads() {
    const auto data = engine::AssetPaths::Resolve("data");
    std::map<std::string, int> reads;
    for (const Feature& f : Features::All())
        for (const TuningLoader& loader : f.tuning)
            for (const std::string& file : loader.files) reads[file] = engine::JsonFile::ReadCount(data / file);
    return reads;
}

// Whether a panel made from this template is up.
bool Showing(engine::Engine& engine, const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    for (auto& o : engine.activeScene().objects())
        if (o->name() == name && !o->IsDestroyQueued() && o->activeInHierarchy()) return true;
    return false;
}

}  // namespace

TEST(DesignerFileReads, TheStartGameplayAReloadAndEveryPanelReadEachFileOnce) {
    // From nothing parsed, as a process starts.
    TuningRegistry::ForgetAll();
    DataGame::ClearTables();
    const std::map<std::string, int> before = Reads();

    testing_world::TestWorld w;
    auto texts = std::make_shared<engine::Localization>();
    texts->Load(engine::AssetPaths::Resolve("i18n"));
    w.engine.SetService<engine::Localization>(texts);
    w.engine.SetService<engine::AdvertService>(
        std::make_shared<engine::ScriptedAdvertService>([&w] { return w.engine.time().time; }));
    engine::RenderSystem::Install(w.engine);
    SceneTemplates::Register(w.engine, {});
    w.engine.LoadSceneNow(SceneTemplates::kFirstScene);
    w.RunFrames(2);
    // A stage reload builds every panel afresh.
    for (int load = 0; load < 2; ++load) {
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        for (const Feature& f : Features::All())
            for (const PanelTemplate& panel : f.panels) {
                UIGameplay* screen = UIGame::Instance();
                ASSERT_NE(screen, nullptr) << panel.path;
                panel.open(*screen);
                w.RunFrames(2);
                EXPECT_TRUE(Showing(w.engine, panel.path)) << panel.path << " in load " << load;
            }
    }

    for (const auto& [file, reads] : Reads()) EXPECT_EQ(reads - before.at(file), 1) << file;
    DataGame::ClearTables();
}
