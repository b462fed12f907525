/*
 * Follows the way from the start screen through the loading screen to gameplay. The first test
 * builds a bare loading scene by hand and counts the frames its bar needs; the other two register
 * the game's own scene templates and start with a tap, a key or a pad button. The quest tables and
 * the device language hook are static and outlive a test's world, so those two set them up before
 * the first scene loads.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/AudioSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/templates/SceneTemplates.h"
#include "game/ui/LoadingController.h"
#include "game/ui/LoadingFirst.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
// Reads the bar after the frame's routines, before the scene change frees it.
struct BarProbe : engine::Component {
    engine::Handle<engine::Image> bar;
    // Points at a local of the test, so the last fill can still be read when the scene and this
    // component are gone.
    float* seen = nullptr;
    void LateUpdate() override {
        // Once the image is destroyed the handle gives null, and the last value read stays.
        if (auto* b = bar.Get()) *seen = b->fillAmount;
    }
};
}  // namespace

TEST(LoadingBar, FillsInOneHundredStepsAndOpensGamePlayOnTheLast) {
    testing_world::TestWorld w;
    LoadingController* controller = nullptr;
    engine::Image* bar = nullptr;
    float lastFill = 0;
    // Runs when the scene loads and hands the objects it makes back through the captured locals.
    w.engine.RegisterScene("Loading", [&](engine::Engine& e) {
        auto* o = e.CreateObject("Loading");
        bar = o->AddComponent<engine::Image>();
        controller = o->AddComponent<LoadingController>();
        controller->clipBar = bar;
        auto* probe = o->AddComponent<BarProbe>();
        probe->bar = bar;
        probe->seen = &lastFill;
    });
    // An empty scene is enough as the target: only the change of scene is checked, not what
    // gameplay does.
    w.engine.RegisterScene("GamePlay", [](engine::Engine&) {});
    w.engine.LoadSceneNow("Loading");
    // Slowed on purpose, to show that the loading screen restores the speed. At 0.2 a frame of
    // 1/60 s is about 0.0033 s of game time, so a 0.015 s wait counted in game time would last
    // five frames instead of one.
    w.engine.SetTimeScale(0.2f);
    int frames = 0;
    // The cap ends the loop if the scene never changes, so the test fails on the checks below
    // instead of hanging.
    while (w.engine.activeScene().name() == "Loading" && frames < 1000) {
        w.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(w.engine.time().timeScale, 1.0f);  // the loading screen resets it
    EXPECT_EQ(w.engine.activeScene().name(), "GamePlay");
    // One step per frame at 60 frames a second (each 0.015 s wait lasts a frame): about 1.7 s.
    EXPECT_EQ(frames, 101);
    // The bar was freed with its scene, so its raw pointer must not be read here; the probe's copy
    // stands in for it.
    EXPECT_NEAR(lastFill, 1.0f, 1e-3);
}

TEST(SceneFlow, ATapOnTheStartScreenGoesThroughLoadingToGamePlay) {
    testing_world::TestWorld w;
    auto texts = std::make_shared<engine::Localization>();
    ASSERT_TRUE(texts->Load(engine::AssetPaths::Resolve("i18n")));
    w.engine.SetService<engine::Localization>(texts);
    auto* input = engine::InputSystem::Install(w.engine);
    w.engine.AddSystem<engine::AudioSystem>(engine::AudioDeviceOptions{.headless = true});
    // Replaced before the start scene loads, so the result does not depend on the language of the
    // machine running the test.
    LoadingFirst::deviceLanguage = [] { return std::string("Japanese"); };
    // Emptied first, so the check below that the quest table has rows proves that this run filled
    // it.
    DataGame::ClearTables();
    SceneTemplates::Register(w.engine, {});
    w.engine.LoadSceneNow(SceneTemplates::kFirstScene);
    w.RunSeconds(1);
    EXPECT_EQ(w.engine.activeScene().name(), SceneTemplates::kFirstScene);  // waits for the tap
    EXPECT_FALSE(DataGame::listDataQuest.empty());
    EXPECT_EQ(GameManager::key_language, 0);

    float x = w.engine.screen().width / 2.0f, y = w.engine.screen().height / 2.0f;
    input->InjectPointer(engine::PointerPhase::Down, x, y);
    // The press and the release fall in separate frames, as a finger's do.
    w.RunFrames(1);
    input->InjectPointer(engine::PointerPhase::Up, x, y);
    w.RunFrames(1);
    EXPECT_EQ(w.engine.activeScene().name(), "Loading");
    // The tap clicks, and the click outlives the start screen.
    EXPECT_NE(w.engine.persistentScene().Find("Audio: button"), nullptr);
    // The bar's 101 frames take about 1.68 s, so two seconds leave room for the scene change.
    w.RunSeconds(2);
    EXPECT_EQ(w.engine.activeScene().name(), "GamePlay");
    // The tables were filled once, by the object kept from the first scene.
    size_t stages = DataGame::listDataQuest.size();
    w.engine.LoadScene("Loading");
    w.RunSeconds(2);
    // A second filling that appended its rows would leave twice as many stages here.
    EXPECT_EQ(DataGame::listDataQuest.size(), stages);
    DataGame::ClearTables();
}

// Enter, Space and the pad's A start as a tap does, the tap's click sound included.
TEST(SceneFlow, TheStartScreenStartsOnEnterSpaceOrThePadsA) {
    struct Case {
        const char* what;
        // The flag is true for the press and false for the release, so one test body serves keys
        // and pad alike.
        std::function<void(engine::InputSystem&, bool)> hold;
    };
    const Case cases[] = {
        {"Enter", [](engine::InputSystem& in, bool down) { in.InjectKey(engine::Key::Enter, down); }},
        {"Space", [](engine::InputSystem& in, bool down) { in.InjectKey(engine::Key::Space, down); }},
        {"pad A", [](engine::InputSystem& in, bool down) { in.InjectPadButton(engine::PadButton::A, down); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each input starts in a new world, because a successful start leaves the first scene
        // behind.
        testing_world::TestWorld w;
        auto texts = std::make_shared<engine::Localization>();
        ASSERT_TRUE(texts->Load(engine::AssetPaths::Resolve("i18n")));
        w.engine.SetService<engine::Localization>(texts);
        auto* input = engine::InputSystem::Install(w.engine);
        w.engine.AddSystem<engine::AudioSystem>(engine::AudioDeviceOptions{.headless = true});
        LoadingFirst::deviceLanguage = [] { return std::string("English"); };
        DataGame::ClearTables();
        SceneTemplates::Register(w.engine, {});
        w.engine.LoadSceneNow(SceneTemplates::kFirstScene);
        w.RunSeconds(0.5);
        c.hold(*input, true);
        w.RunFrames(1);
        EXPECT_EQ(w.engine.activeScene().name(), SceneTemplates::kFirstScene);  // on the release, as a tap
        c.hold(*input, false);
        w.RunFrames(1);
        EXPECT_EQ(w.engine.activeScene().name(), "Loading");
        EXPECT_NE(w.engine.persistentScene().Find("Audio: button"), nullptr);
        DataGame::ClearTables();
    }
}
