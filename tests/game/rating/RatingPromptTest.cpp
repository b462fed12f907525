#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/DesktopRatingPrompt.h"
#include "engine/services/XdgUrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/rating/RatingPanel.h"
#include "game/rating/RatingPanelView.h"
#include "game/tools/Bot.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;

namespace {
constexpr double kHour = 3600;

// Stage 0 played on the real screen, with the desktop's prompt drawn as the game's panel and its record
// in a folder of its own; each Run() is a new start of the game on the same record.
class RatingPromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_world::PrepareGameplayScreen(w);
        w.engine.SetService<engine::UrlOpener>(
            std::make_shared<engine::XdgUrlOpener>([this](const std::string&, const std::vector<std::string>& argv) {
                opened.push_back(argv.back());
                return true;
            }));
        Run();
    }
    void TearDown() override { DataGame::ClearTables(); }

    void Run() {
        w.engine.SetService<engine::RatingPrompt>(std::make_shared<engine::DesktopRatingPrompt>(
            engine::RatingSettings{"1", "help@example.org", "https://example.org/game"}, dir / "rating.json",
            std::make_shared<RatingPanelView>()));
        GM::stage = GM::key_stage = 0;
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
    }
    // Every quest of stage 0 delivered, and the board touched (again).
    void TouchTheDoneBoard() {
        const auto& rows = DataGame::QuestsOfStage(0);
        ASSERT_FALSE(rows.empty());
        for (size_t i = 0; i < rows.size() && i < GM::numberQuest.size(); ++i)
            GM::numberQuest[i] = rows[i].amountRequired;
        PlayerController* player = GameplayContext::CurrentPlayer();
        ASSERT_NE(player, nullptr);
        for (auto* box : w.engine.FindAll<engine::BoxCollider>())
            if (box->isTrigger() && box->gameObject().tag() == "Quest") {
                player->OnTriggerEnter(*box);
                w.RunFrames(1);
                return;
            }
        FAIL() << "no quest board on the map";
    }
    std::vector<RatingPanel*> Panels() {
        std::vector<RatingPanel*> open;
        for (RatingPanel* p : w.engine.FindAll<RatingPanel>())
            if (!p->closing()) open.push_back(p);
        return open;
    }
    void Answer(const std::string& button) {
        auto panels = Panels();
        ASSERT_EQ(panels.size(), 1u);
        for (auto* b : w.engine.FindAll<engine::Button>())
            if (b->gameObject().name() == button && b->gameObject().GetComponentInParent<RatingPanel>() == panels[0]) {
                b->onClick();
                w.RunSeconds(0.5);
                return;
            }
        FAIL() << "no button " << button;
    }

    testing_world::TestWorld w;
    engine::test::TempDir dir;
    std::vector<std::string> opened;
};

struct LimitCase {
    const char* button;
    // Hours later, a new run touches the done board again: does the prompt come?
    double laterHours;
    bool again;
    std::vector<std::string> opened;
};

TEST_F(RatingPromptTest, AnAnswerHoldsThePromptBackInLaterRuns) {
    const LimitCase cases[] = {
        {"Rate", 24 * 30, false, {"https://example.org/game"}},
        {"Refuse", 24 * 30, false, {}},
        {"Feedback", 24 * 30, false, {"mailto:help@example.org"}},
        {"Later", 23.9, false, {}},
        {"Later", 24, true, {}},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " then " + std::to_string(c.laterHours) + " h");
        std::filesystem::remove(dir / "rating.json");
        opened.clear();
        Run();
        TouchTheDoneBoard();
        ASSERT_EQ(Panels().size(), 1u);
        Answer(c.button);
        EXPECT_TRUE(Panels().empty());
        EXPECT_EQ(opened, c.opened);
        w.clock->Advance(c.laterHours * kHour);
        Run();
        TouchTheDoneBoard();
        EXPECT_EQ(Panels().size(), c.again ? 1u : 0u);
    }
}

// In one run the prompt comes once: the board touched again, after an answer or while it is open,
// even a day after "later", brings no second one.
TEST_F(RatingPromptTest, ARunAsksOnceWhateverTheBoardIsTouched) {
    TouchTheDoneBoard();
    ASSERT_EQ(Panels().size(), 1u);
    TouchTheDoneBoard();
    EXPECT_EQ(w.engine.FindAll<RatingPanel>().size(), 1u);
    Answer("Later");
    w.clock->Advance(48 * kHour);
    for (int i = 0; i < 3; ++i) TouchTheDoneBoard();
    EXPECT_TRUE(w.engine.FindAll<RatingPanel>().empty());
    // The farmer is free again: the panel took the presses only while it stood.
    EXPECT_TRUE(Panels().empty());
}

// The bot's log notes the prompt once, when it comes up, with the game seconds it came at.
TEST_F(RatingPromptTest, TheBotLogsThePromptOnceAsItComes) {
    Bot::Install(w.engine);
    if (!w.engine.GetSystem<engine::InputSystem>()) engine::InputSystem::Install(w.engine);
    w.RunFrames(5);
    auto said = [] {
        std::vector<std::string> lines;
        for (const std::string& line : engine::Log::Lines())
            if (line.rfind("bot: rating prompt shown at ", 0) == 0) lines.push_back(line);
        return lines;
    };
    EXPECT_TRUE(said().empty());
    TouchTheDoneBoard();
    ASSERT_EQ(Panels().size(), 1u);
    w.RunFrames(30);
    ASSERT_EQ(said().size(), 1u);
    double at = std::stod(said()[0].substr(std::string("bot: rating prompt shown at ").size()));
    EXPECT_NEAR(at, w.engine.time().unscaledTime - 30.0 / 60, 0.1);
}

// Later stages never ask; a run whose prompt went unanswered (the scene ended under it) asks again
// in the next run.
TEST_F(RatingPromptTest, OnlyStageZeroAsksAndAnUnansweredPromptComesBack) {
    GM::stage = 1;
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    const auto& rows = DataGame::QuestsOfStage(1);
    for (size_t i = 0; i < rows.size() && i < GM::numberQuest.size(); ++i) GM::numberQuest[i] = rows[i].amountRequired;
    for (auto* box : w.engine.FindAll<engine::BoxCollider>())
        if (box->isTrigger() && box->gameObject().tag() == "Quest")
            GameplayContext::CurrentPlayer()->OnTriggerEnter(*box);
    w.RunFrames(1);
    EXPECT_TRUE(Panels().empty());

    Run();
    TouchTheDoneBoard();
    ASSERT_EQ(Panels().size(), 1u);
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "rating.json"));
    Run();
    TouchTheDoneBoard();
    EXPECT_EQ(Panels().size(), 1u);
}

TEST(RatingRecord, KeepsTheLastAnswerAndReadsADamagedFileAsNone) {
    engine::test::TempDir dir;
    engine::RatingRecord record(dir / "sub" / "rating.json");
    EXPECT_FALSE(record.Read());
    ASSERT_TRUE(record.Write({engine::RatingAnswer::Postpone, 1781524800}));
    auto back = record.Read();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->answer, engine::RatingAnswer::Postpone);
    EXPECT_EQ(back->unixSeconds, 1781524800);
    for (const char* text : {"{", "[]", "{\"answer\": \"maybe\", \"unixSeconds\": 1}", "{\"answer\": \"rate\"}"}) {
        std::ofstream(record.file()) << text;
        EXPECT_FALSE(record.Read()) << text;
    }
}
}  // namespace
