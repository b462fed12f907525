// The designers' tools read from the bot's log when the game covered itself: each interstitial
// advert shown is a line, with the game seconds it showed at (the rating prompt's line is the rating
// feature's, tested with it).

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/InputSystem.h"
#include "game/tools/Bot.h"
#include "tests/support/TestWorld.h"

namespace {

std::vector<std::string> LinesStarting(const std::string& head) {
    std::vector<std::string> out;
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind(head, 0) == 0) out.push_back(line);
    return out;
}

std::string At(const char* what, double seconds) {
    char line[96];
    std::snprintf(line, sizeof line, "bot: %s shown at %.1f s", what, seconds);
    return line;
}

}  // namespace

TEST(BotOverlayLog, EachInterstitialShownIsLoggedAndNoRewardedAdvert) {
    testing_world::TestWorld w;
    auto ads = std::make_shared<engine::ScriptedAdvertService>();
    w.engine.SetService<engine::AdvertService>(ads);
    game::Bot::Install(w.engine);
    engine::InputSystem::Install(w.engine);
    ads->SetReady(engine::AdFormat::Interstitial, true);
    ads->SetReady(engine::AdFormat::Rewarded, true);
    w.RunSeconds(1);
    const double first = w.engine.time().unscaledTime;
    ads->ShowInterstitial("inter", "I_Gameplay");
    ads->ShowRewarded("rewarded", "R_Booster_Coin");
    w.RunSeconds(2);
    const double second = w.engine.time().unscaledTime;
    ads->SetReady(engine::AdFormat::Interstitial, true);
    ads->ShowInterstitial("inter", "I_EndGame");
    EXPECT_EQ(LinesStarting("bot: interstitial"),
              (std::vector<std::string>{At("interstitial", first), At("interstitial", second)}));
    EXPECT_TRUE(LinesStarting("bot: rewarded").empty());
}
