/*
 * Starts the loading screen again and again in one test world and checks what each start leaves
 * behind: the chosen language index, the language applied, and the daily reward state. The index,
 * the saved day and the reward list are static in GameManager, so they carry over from one start
 * to the next, and each test sets the ones it depends on before starting the screen.
 */
#include <gtest/gtest.h>

#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "game/core/GameManager.h"
#include "game/ui/LanguageTable.h"
#include "game/ui/LoadingFirst.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
std::string gDevice = "English";

class LoadingFirstTest : public ::testing::Test {
  protected:
    // The stub reads gDevice each time it is called, so a test changes the device language by
    // assigning the string. The load is checked with EXPECT because gtest's ASSERT macros return
    // from the function, which a constructor does not allow.
    LoadingFirstTest() {
        localization = std::make_shared<engine::Localization>();
        EXPECT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
        w.engine.SetService<engine::Localization>(localization);
        LoadingFirst::deviceLanguage = [] { return gDevice; };
    }
    // Each call adds a new object and runs one frame, so it stands for another launch over
    // whatever state GameManager holds.
    LoadingFirst* StartScreen() {
        auto* l = w.engine.CreateObject("Start")->AddComponent<LoadingFirst>();
        w.RunFrames(1);
        return l;
    }
    testing_world::TestWorld w;
    std::shared_ptr<engine::Localization> localization;
};
}  // namespace

TEST_F(LoadingFirstTest, FirstLaunchPicksTheDeviceLanguageOnce) {
    struct Case {
        std::string device;
        int index;
        std::string applied;
    };
    // Chinese and Malay fall back to index 0 like Japanese, although indices 10 and 11 apply
    // Chinese and Malaysia when they are saved.
    for (const Case& c : {Case{"Japanese", 0, "English"}, Case{"Vietnamese", 1, "Vietnamese"}, Case{"Thai", 9, "Thai"},
                          Case{"Chinese", 0, "English"}, Case{"Malay", 0, "English"}}) {
        // Without this reset the index from the previous case would count as a choice already
        // made.
        GameManager::key_language = -1;
        gDevice = c.device;
        StartScreen();
        EXPECT_EQ(GameManager::key_language, c.index) << c.device;
        EXPECT_EQ(localization->CurrentLanguage(), c.applied) << c.device;
    }
    // Once chosen, the device is not asked again.
    gDevice = "German";
    // The last case left index 0, which counts as chosen, so German is ignored.
    StartScreen();
    EXPECT_EQ(GameManager::key_language, 0);
    EXPECT_EQ(localization->CurrentLanguage(), "English");
}

TEST_F(LoadingFirstTest, SavedIndicesApplyTheirLanguage) {
    GameManager::key_language = 10;
    StartScreen();
    EXPECT_EQ(localization->CurrentLanguage(), "Chinese");
    GameManager::key_language = 11;
    StartScreen();
    EXPECT_EQ(localization->CurrentLanguage(), "Malaysia");
    EXPECT_EQ(localization->CurrentCode(), "ms-MY");
    GameManager::key_language = 12;  // outside the table: unchanged
    StartScreen();
    EXPECT_EQ(localization->CurrentCode(), "ms-MY");
}

TEST_F(LoadingFirstTest, DailyRollOver) {
    w.clock->Set(2026, 3, 1, 9);  // day 60
    GameManager::saveDay = 60;
    GameManager::bonusDailyRewards = {2, 2, 1, 0, 0, 0, 0};
    StartScreen();
    EXPECT_EQ(GameManager::bonusDailyRewards, (std::vector<int>{2, 2, 1, 0, 0, 0, 0}));

    // Day 64 against a saved 60: four days passed, yet only the first 0, at index 3, becomes 1.
    w.clock->Set(2026, 3, 5, 9);  // several days later: one more reward only
    StartScreen();
    EXPECT_EQ(GameManager::bonusDailyRewards, (std::vector<int>{2, 2, 1, 1, 0, 0, 0}));
    EXPECT_EQ(GameManager::saveDay, 64);

    // No 0 is left to unlock, so the new day moves only saveDay, from 64 to 65.
    GameManager::bonusDailyRewards = {2, 2, 2, 2, 2, 2, 1};
    w.clock->Set(2026, 3, 6, 9);
    StartScreen();
    EXPECT_EQ(GameManager::bonusDailyRewards, (std::vector<int>{2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(GameManager::saveDay, 65);

    // A clock set back from far ahead: its day is taken, nothing unlocked.
    struct SetBack : engine::FakeClock {
        using FakeClock::FakeClock;
        bool WentBack() const override { return true; }
    };
    auto back = std::make_shared<SetBack>();
    // Day 60 again, behind the saved 65.
    back->Set(2026, 3, 1, 9);
    w.engine.SetService<engine::Clock>(back);
    GameManager::bonusDailyRewards = {2, 2, 2, 2, 2, 1, 0};
    StartScreen();
    EXPECT_EQ(GameManager::bonusDailyRewards, (std::vector<int>{2, 2, 2, 2, 2, 1, 0}));
    EXPECT_EQ(GameManager::saveDay, 60);
    // The later steps move w.clock, so it has to be the engine's clock again.
    w.engine.SetService<engine::Clock>(w.clock);

    GameManager::saveDay = -1;  // first launch unlocks the first reward
    GameManager::bonusDailyRewards = std::vector<int>(7, 0);
    StartScreen();
    EXPECT_EQ(GameManager::bonusDailyRewards[0], 1);

    // Days a later build stored past the seventh are its own: they are not unlocked here.
    GameManager::bonusDailyRewards = {2, 2, 2, 2, 2, 2, 2, 0};
    w.clock->Set(2026, 3, 7, 9);
    StartScreen();
    EXPECT_EQ(GameManager::bonusDailyRewards, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 0}));
}
