/*
 * Checks which address each rating answer opens, how the desktop prompt's panel behaves and how
 * the URL opener starts its program. In the fixture only the start of the process is replaced:
 * SpawnLog records the program and its arguments. A click on an answer runs through the prompt and
 * the opener into that log, where OpenedUrls reads the address back. The XdgUrlOpener tests need
 * no engine, and the last one starts a real process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/DesktopRatingPrompt.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/XdgUrlOpener.h"
#include "engine/ui/Button.h"
#include "game/services/RateManager.h"
#include "tests/support/TestWorld.h"

using engine::RatingAnswer;
using game::RateManager;

namespace {
// Records what would be started instead of starting it.
struct SpawnLog {
    // The program and its full argument list, whose first entry repeats the program's name.
    std::vector<std::pair<std::string, std::vector<std::string>>> calls;
    bool result = true;
    // The returned function captures this, so the log must stay in place for as long as the opener
    // may call it. It reads result at each call, so a test can change the outcome later.
    engine::XdgUrlOpener::Spawner Spawner() {
        return [this](const std::string& program, const std::vector<std::string>& argv) {
            calls.emplace_back(program, argv);
            return result;
        };
    }
};

class RateManagerTest : public ::testing::Test {
  protected:
    RateManagerTest() {
        w.engine.SetService<engine::UrlOpener>(std::make_shared<engine::XdgUrlOpener>(spawns.Spawner()));
        w.engine.SetService<engine::RatingPrompt>(prompt);
    }
    std::vector<std::string> OpenedUrls() const {
        std::vector<std::string> urls;
        // The address is the last argument of each start.
        for (auto& c : spawns.calls) urls.push_back(c.second.back());
        return urls;
    }
    // Matches the object's name, not the text drawn on it, and returns null when there is no such
    // button.
    engine::Button* ButtonOf(const std::string& label) {
        for (auto* b : w.engine.FindAll<engine::Button>())
            if (b->gameObject().name() == label) return b;
        return nullptr;
    }

    testing_world::TestWorld w;
    SpawnLog spawns;
    // Kept here as well as in the engine, so that tests can ask whether its panel is open.
    std::shared_ptr<engine::DesktopRatingPrompt> prompt =
        std::make_shared<engine::DesktopRatingPrompt>(engine::RatingSettings{"1234567", "help@example.org"});
};

TEST_F(RateManagerTest, EachAnswerOpensItsAddressOnItsPlatform) {
    const engine::RatingSettings s{"1234567", "help@example.org"};
    const std::string store = "market://details?id=" + engine::DeviceInfo::PackageIdentifier();
    struct Case {
        RatingAnswer answer;
        const char* platform;
        // Empty when the answer opens nothing, as for Rate on Linux.
        std::optional<std::string> url;
    };
    const Case cases[] = {
        {RatingAnswer::Rate, "Android", store},
        {RatingAnswer::Rate, "iOS", "itms-apps://itunes.apple.com/app/id1234567?action=write-review"},
        {RatingAnswer::Rate, "Linux", std::nullopt},
        {RatingAnswer::Feedback, "Linux", "mailto:help@example.org"},
        {RatingAnswer::Feedback, "Android", "mailto:help@example.org"},
        {RatingAnswer::Refuse, "Android", std::nullopt},
        {RatingAnswer::Postpone, "iOS", std::nullopt},
    };
    // The platform is passed in as a string, so the cases for each platform run on any machine.
    for (const Case& c : cases) EXPECT_EQ(RateManager::UrlForAnswer(c.answer, c.platform, s), c.url) << c.platform;
    // The rate button and the Android rate answer lead to the same page.
    EXPECT_EQ(RateManager::StoreUrl(), store);
}

TEST_F(RateManagerTest, TheStoreButtonStartsTheOpenerWithTheUrlAsOneArgument) {
    RateManager::OpenStore();
    ASSERT_EQ(spawns.calls.size(), 1u);
    EXPECT_EQ(spawns.calls[0].first, "xdg-open");
    EXPECT_EQ(spawns.calls[0].second, (std::vector<std::string>{"xdg-open", RateManager::StoreUrl()}));
}

TEST_F(RateManagerTest, TheDesktopPromptOffersFourAnswersAndClosesOnOne) {
    RateManager::ShowPrompt();
    w.RunFrames(1);
    ASSERT_NE(prompt->panel(), nullptr);
    for (const char* label : {"Rate now", "Send feedback", "Later", "No, thanks"})
        EXPECT_NE(ButtonOf(label), nullptr) << label;
    // Shown again while open: still one panel.
    RateManager::ShowPrompt();
    w.RunFrames(1);
    // Four buttons make one panel; a second panel would bring the count to 8.
    EXPECT_EQ(w.engine.FindAll<engine::Button>().size(), 4u);
    ButtonOf("Send feedback")->onClick();
    // The panel is gone by the end of the frame after the answer.
    w.RunFrames(1);
    EXPECT_EQ(prompt->panel(), nullptr);
    EXPECT_TRUE(w.engine.FindAll<engine::Button>().empty());
    EXPECT_EQ(OpenedUrls(), (std::vector<std::string>{"mailto:help@example.org"}));
    // Refusing or postponing opens nothing.
    for (const char* label : {"No, thanks", "Later"}) {
        RateManager::ShowPrompt();
        w.RunFrames(1);
        ButtonOf(label)->onClick();
        w.RunFrames(1);
    }
    // Still the one start from "Send feedback": the two answers since then added none.
    EXPECT_EQ(spawns.calls.size(), 1u);
}

TEST(XdgUrlOpener, PassesTheUrlUntouchedAndRefusesAnEmptyOne) {
    SpawnLog spawns;
    engine::XdgUrlOpener opener(spawns.Spawner());
    // Holds a space and characters that a shell would act on. Arriving unchanged as a single
    // argument shows that nothing split or expanded it.
    const std::string tricky = "https://example.org/a b?x=1&y=$(id);`rm`";
    EXPECT_TRUE(opener.Open(tricky));
    EXPECT_FALSE(opener.Open(""));
    // Still 1 after the empty address: it was refused before the spawner was called.
    ASSERT_EQ(spawns.calls.size(), 1u);
    EXPECT_EQ(spawns.calls[0].second, (std::vector<std::string>{"xdg-open", tricky}));
    // A failed start must come back as the result of Open.
    spawns.result = false;
    EXPECT_FALSE(opener.Open("mailto:a@b.c"));
}

TEST(XdgUrlOpener, ReportsAProgramThatCannotBeStarted) {
    EXPECT_FALSE(engine::XdgUrlOpener::Spawn("orchardine-no-such-program", {"orchardine-no-such-program", "x"}));
    // A real start, of a harmless program: the argument list reaches it as given.
    EXPECT_TRUE(engine::XdgUrlOpener::Spawn("true", {"true", "a b;c"}));
}
}  // namespace
