#pragma once

// A gameplay scene as the game builds it, with the shipped tables and texts, a scripted advert
// service and a recorder of the analytics events, for the timed boosts and their offers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ScriptedAdvertService.h"
#include "game/boost/BoosterDrop.h"
#include "game/boost/TimedBoosts.h"
#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/templates/GameplayTemplate.h"
#include "game/ui/UIGameplay.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace boost_test {

using GM = game::GameManager;

// Every analytics event as "name param=value".
class Recorder : public engine::AnalyticsService {
  public:
    std::vector<std::string> events;
    void CheckAvailabilityAsync(std::function<void(engine::AnalyticsStatus)> done) override {
        done(engine::AnalyticsStatus::Available);
    }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        std::string e = name;
        for (const auto& [k, v] : parameters) e += " " + k + "=" + std::to_string(v);
        events.push_back(e);
    }
};

// The placement of the last rewarded advert shown, or "".
inline std::string LastShown(const engine::ScriptedAdvertService& ads) {
    std::string placement;
    for (const auto& c : ads.calls())
        if (c.op == "ShowRewarded") placement = c.placement;
    return placement;
}

class BoostScene : public ::testing::Test {
  protected:
    void SetUp() override {
        ads = testing_world::PrepareGameplayScreen(w);
        w.engine.SetService<engine::AnalyticsService>(analytics);
        GM::isAvailableAnalytics = true;
    }
    void TearDown() override {
        GM::isAvailableAnalytics = false;
        game::DataGame::ClearTables();
    }

    game::UIGameplay* Load() {
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(1);
        return game::UIGame::Instance();
    }
    game::TimedBoosts& Boosts() { return *game::TimedBoosts::Of(*game::UIGame::Instance()); }

    // The boxes on the field with this tag, oldest first.
    std::vector<game::BoosterDrop*> Boxes(const std::string& tag) {
        std::vector<game::BoosterDrop*> out;
        for (auto* b : w.engine.FindAll<game::BoosterDrop>())
            if (b->gameObject().CompareTag(tag) && !b->gameObject().IsDestroyQueued()) out.push_back(b);
        return out;
    }

    testing_world::TestWorld w;
    std::shared_ptr<engine::ScriptedAdvertService> ads;
    std::shared_ptr<Recorder> analytics = std::make_shared<Recorder>();
};

}  // namespace boost_test
