/*
 * Checks that game events reach a JSON-lines file through the engine's analytics service once the
 * availability flag is on, and are dropped, not queued, before that.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/JsonLinesAnalytics.h"
#include "game/core/GameManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using game::GameManager;

TEST(Analytics, EventsAreDroppedUntilTheServiceCanRunThenWrittenOnePerLine) {
    testing_world::TestWorld w;
    engine::test::TempDir dir;
    // The clock always returns 42, so the written time can be compared exactly.
    auto analytics = std::make_shared<engine::JsonLinesAnalytics>(dir / "analytics.jsonl", [] { return 42; });
    w.engine.SetService<engine::AnalyticsService>(analytics);

    GameManager::LogPlayStage(3);  // the start-up check has not said yes yet
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
    GameManager::isAvailableAnalytics = true;
    GameManager::LogPlayStage(4);
    GameManager::LogVideoSuccessBooster(1);
    // The service is still alive here, so each event must be in the file by the time its log call
    // returns.
    std::ifstream in(dir / "analytics.jsonl");
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
    // Two lines, not three: stage 3 was not kept back and written later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "play_stage");
    EXPECT_EQ(lines[0]["parameters"]["stage_id"], 4);
    EXPECT_EQ(lines[0]["timeMs"], 42);
    EXPECT_EQ(lines[1]["event"], "click_video_booster");
    EXPECT_EQ(lines[1]["parameters"]["booster_id"], 1);
}
