/*
 * Checks which address each rating answer and rate button leads to, and how that address reaches
 * the desktop's opener. The first test compares the address functions with a table of platforms.
 * The fixture tests press real buttons in the gameplay scene, where the settings supply the page,
 * the opener hands it to a spawner, and a notice reports the outcome. SpawnLog stands in for the
 * spawner, so no browser starts; the last test does start a real process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/DesktopRatingPrompt.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/XdgUrlOpener.h"
#include "engine/ui/Button.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/rating/RateNotice.h"
#include "game/rating/RatingPanelView.h"
#include "game/services/RateManager.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/UIGameplay.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using engine::RatingAnswer;
using game::RateManager;

namespace {
// Records what would be started instead of starting it.
struct SpawnLog {
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    bool result = true;
    // The returned function keeps a pointer to this log and reads result at each call. A test can
    // therefore make later starts fail by changing result, but the log must stay in place while an
    // opener uses it.
    engine::XdgUrlOpener::Spawner Spawner() {
        return [this](const std::string& program, const std::vector<std::string>& argv) {
            calls.emplace_back(program, argv);
            return result;
        };
    }
};

// The first value ends up in the iOS store address, the second follows mailto:, and the third is
// the page a desktop opens.
const engine::RatingSettings kSettings{"1234567", "help@example.org", "https://example.org/orchardine"};

TEST(RateManager, EachAnswerAndTheRateButtonsOpenTheirAddressOnTheirPlatform) {
    const std::string store = "market://details?id=" + engine::DeviceInfo::PackageIdentifier();
    struct Case {
        RatingAnswer answer;
        const char* platform;
        // nullopt means the answer opens nothing at all, as for Refuse and Postpone.
        std::optional<std::string> url;
    };
    // Rate depends on the platform, while Feedback gives the same mail address on both platforms
    // listed.
    const Case cases[] = {
        {RatingAnswer::Rate, "Android", store},
        {RatingAnswer::Rate, "iOS", "itms-apps://itunes.apple.com/app/id1234567?action=write-review"},
        {RatingAnswer::Rate, "Linux", kSettings.gamePage},
        {RatingAnswer::Feedback, "Linux", "mailto:help@example.org"},
        {RatingAnswer::Feedback, "Android", "mailto:help@example.org"},
        {RatingAnswer::Refuse, "Linux", std::nullopt},
        {RatingAnswer::Postpone, "iOS", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RateManager::UrlForAnswer(c.answer, c.platform, kSettings), c.url) << c.platform;
    // The rate button and the Android rate answer lead to the same page; a desktop's is the settings' own.
    EXPECT_EQ(RateManager::RateButtonUrl("Android", kSettings), store);
    EXPECT_EQ(RateManager::RateButtonUrl("Linux", kSettings), kSettings.gamePage);
    EXPECT_EQ(RateManager::RateButtonUrl("Windows", {}), "");
}

// The desktop's rate buttons, on the gameplay screen and in the settings panel, hand the game's page
// to the URL opener and say on screen that it opened, or that it could not.
class RateButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_world::PrepareGameplayScreen(w);
        w.engine.SetService<engine::UrlOpener>(std::make_shared<engine::XdgUrlOpener>(spawns.Spawner()));
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        // The tests below expect the desktop's page rather than a store address. A fatal failure
        // in SetUp makes gtest skip the test body.
        ASSERT_EQ(engine::DeviceInfo::Platform(), "Linux");
    }
    // The tables are cleared through a static call and do not belong to this world, so they would
    // otherwise carry over into the next test.
    void TearDown() override { game::DataGame::ClearTables(); }
    // Call this before pressing a rate button: it installs the prompt whose settings name the
    // page. The opener from SetUp stays in use.
    void UseSettings(engine::RatingSettings settings) {
        w.engine.SetService<engine::RatingPrompt>(std::make_shared<engine::DesktopRatingPrompt>(
            settings, dir / "rating.json", std::make_shared<game::RatingPanelView>()));
    }
    void PressSettingsRate() {
        game::UIGame::Instance()->OnclickSetting();
        w.RunFrames(2);
        // The name alone is not enough, as the gameplay screen has a rate button of its own; the
        // parent check keeps the search to the settings panel.
        for (auto* b : w.engine.FindAll<engine::Button>())
            if (b->gameObject().name() == "Rate" && b->gameObject().GetComponentInParent<game::SystemSetting>()) {
                b->onClick();
                w.RunFrames(1);
                return;
            }
        // FAIL returns from this helper only, so the calling test goes on to its own checks.
        FAIL() << "no rate row in the settings";
    }
    // An empty string means that no notice is on screen.
    std::string Notice() {
        game::RateNotice* n = game::RateNotice::Current();
        return n ? n->term() : "";
    }

    testing_world::TestWorld w;
    engine::test::TempDir dir;
    SpawnLog spawns;
};

TEST_F(RateButtonTest, TheGamesPageOpensWithoutAShellAndANoteSaysSo) {
    UseSettings(kSettings);
    PressSettingsRate();
    ASSERT_EQ(spawns.calls.size(), 1u);
    EXPECT_EQ(spawns.calls[0].first, "xdg-open");
    // By convention the argument list repeats the program name first. The address is one separate
    // element, so no shell splits or interprets it.
    EXPECT_EQ(spawns.calls[0].second, (std::vector<std::string>{"xdg-open", kSettings.gamePage}));
    EXPECT_EQ(Notice(), RateManager::kPageOpened);
    // The note goes by itself.
    w.RunSeconds(game::RateNotice::kSeconds + 0.1);
    EXPECT_EQ(Notice(), "");

    // The screen's own rate button, with an opener that cannot start.
    spawns.result = false;
    game::UIGame::Instance()->OnclickRate();
    w.RunFrames(1);
    // The log records a call before returning its result, so a failed start still counts: one from
    // the settings panel and one from here.
    EXPECT_EQ(spawns.calls.size(), 2u);
    EXPECT_EQ(Notice(), RateManager::kPageFailed);
}

TEST_F(RateButtonTest, WithoutAPageInTheSettingsNothingStartsAndTheNoteSaysSo) {
    // Only the page is left out, so the missing page alone explains why nothing starts.
    UseSettings({"1", "help@example.org", ""});
    PressSettingsRate();
    EXPECT_TRUE(spawns.calls.empty());
    EXPECT_EQ(Notice(), RateManager::kPageFailed);
}

TEST(XdgUrlOpener, PassesTheUrlUntouchedAndRefusesAnEmptyOne) {
    SpawnLog spawns;
    engine::XdgUrlOpener opener(spawns.Spawner());
    // The space, &, $( ), semicolon and backticks would each mean something to a shell; here they
    // must arrive unchanged within one argument.
    const std::string tricky = "https://example.org/a b?x=1&y=$(id);`rm`";
    EXPECT_TRUE(opener.Open(tricky));
    EXPECT_FALSE(opener.Open(""));
    // Two opens but one recorded call: the empty address is turned down before the spawner is
    // reached.
    ASSERT_EQ(spawns.calls.size(), 1u);
    EXPECT_EQ(spawns.calls[0].second, (std::vector<std::string>{"xdg-open", tricky}));
    spawns.result = false;
    EXPECT_FALSE(opener.Open("mailto:a@b.c"));
}

TEST(XdgUrlOpener, ReportsAProgramThatCannotBeStarted) {
    // Uses the real Spawn: a program that does not exist must come back as false, which is what
    // lets the notice report a failure.
    EXPECT_FALSE(engine::XdgUrlOpener::Spawn("orchardine-no-such-program", {"orchardine-no-such-program", "x"}));
    // A real start, of a harmless program: the argument list reaches it as given.
    EXPECT_TRUE(engine::XdgUrlOpener::Spawn("true", {"true", "a b;c"}));
}
}  // namespace
