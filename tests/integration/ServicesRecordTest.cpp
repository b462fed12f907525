#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "game/core/GameManager.h"
#include "game/tools/Bot.h"
#include "tests/support/AppRun.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;

std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The run keeps its save and its records in folders of its own, found the way a player's run finds
// them: through the XDG variables.
class XdgHomes {
  public:
    XdgHomes() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
    }
    ~XdgHomes() {
        for (auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    fs::path State() const { return root / "state" / engine::build::kDataFolder; }
    fs::path Data() const { return root / "data" / engine::build::kDataFolder; }

    engine::test::TempDir root;

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(ServicesRecord, TwoPlayedStagesFillTheAnalyticsAndAttributionFilesOfTheStateFolder) {
    XdgHomes homes;
    game::Bot::quitAtStage = 2;
    auto result = testing_world::RunGame({"--headless", "--autoplay", "--seconds", "900", "--seed", "1"});
    game::Bot::quitAtStage = -1;
    ASSERT_EQ(result.exitCode, 0);
    ASSERT_EQ(game::Bot::lastRunWins.size(), 2u);
    EXPECT_TRUE(fs::exists(homes.Data() / "prefs.sqlite"));

    // Each stage's map was loaded for the first time in this save: one play_stage each, in order.
    // The booster boxes the bot met are reported too: each offer as it opened, and each boost taken
    // free or for a video right after its offer; the first box of a save is blade power.
    std::vector<int> stages;
    std::vector<std::string> offers;
    std::string lastOffer;
    for (const auto& line : Lines(homes.State() / "analytics.jsonl")) {
        const std::string event = line["event"];
        if (event == "play_stage") {
            stages.push_back(line["parameters"]["stage_id"].get<int>());
            continue;
        }
        ASSERT_EQ(line["parameters"].size(), 1u) << event;
        const std::string id = std::to_string(line["parameters"].begin()->get<int>());
        if (event == "show_offer_booster" || event == "show_offer_skin_booster") {
            lastOffer = event.substr(std::string("show_offer_").size()) + " " + id;
            offers.push_back(lastOffer);
        } else {
            ASSERT_TRUE(event == "click_video_booster" || event == "click_video_skin_booster") << event;
            EXPECT_EQ(event.substr(std::string("click_video_").size()) + " " + id, lastOffer);
        }
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2}));
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers[0], "booster 1");

    // Every advert the run showed went through its milestones, in order: each interstitial its three,
    // each rewarded video the bot watched for a boost its three. Two stages are long enough for one
    // interstitial at least, paced two minutes apart.
    std::vector<std::string> inters, rewarded;
    for (const auto& line : Lines(homes.State() / "attribution.jsonl")) {
        const std::string event = line["event"];
        (event.rfind("af_inters_", 0) == 0 ? inters : rewarded).push_back(event);
    }
    ASSERT_GE(inters.size(), 3u);
    ASSERT_EQ(inters.size() % 3, 0u);
    for (size_t i = 0; i < inters.size(); i += 3) {
        EXPECT_EQ(inters[i], "af_inters_ad_eligible");
        EXPECT_EQ(inters[i + 1], "af_inters_api_called");
        EXPECT_EQ(inters[i + 2], "af_inters_displayed");
    }
    ASSERT_EQ(rewarded.size() % 3, 0u);
    for (size_t i = 0; i < rewarded.size(); i += 3) {
        EXPECT_EQ(rewarded[i], "af_rewarded_ad_eligible");
        EXPECT_EQ(rewarded[i + 1], "af_rewarded_api_called");
        EXPECT_EQ(rewarded[i + 2], "af_rewarded_ad_displayed");
    }

    // The quit scheduled the daily reminder, and the record says so.
    std::ifstream in(homes.State() / "notifications.json");
    nlohmann::json record = nlohmann::json::parse(in);
    ASSERT_EQ(record["scheduled"].size(), 1u);
    EXPECT_EQ(record["scheduled"][0]["title"], "Orchardine");
    EXPECT_EQ(record["scheduled"][0]["repeatSeconds"], 86400);
    EXPECT_EQ(record["channels"][0]["id"], "channel_id");
    EXPECT_FALSE(fs::exists(homes.Data() / "analytics.jsonl"));
}
