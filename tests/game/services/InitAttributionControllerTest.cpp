/*
 * Adds the controller to an engine with scripted attribution and advert services and checks, from
 * the calls they record, that each gets its own key at once and that later frames add nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/ScriptedAdvertService.h"
#include "engine/services/ScriptedAttribution.h"
#include "game/services/InitAttributionController.h"
#include "tests/support/TestWorld.h"

using game::InitAttributionController;

TEST(InitAttributionController, StartsAttributionWithItsKeyThenInitialisesTheAdvertServiceWithItsOwn) {
    testing_world::TestWorld w;
    auto attribution = std::make_shared<engine::ScriptedAttribution>();
    auto ads = std::make_shared<engine::ScriptedAdvertService>();
    w.engine.SetService<engine::AttributionService>(attribution);
    w.engine.SetService<engine::AdvertService>(ads);
    // Keys and services must be in place before the component is added, because it does its work
    // during AddComponent: the checks below run before any frame.
    InitAttributionController::devKey = "abcDEF0123456789xyzXYZ";
    InitAttributionController::sdkKey = std::string(86, 's');

    w.engine.CreateObject("InitAttributionController")->AddComponent<InitAttributionController>();
    // Comparing the whole list fixes the order and also rules out extra calls.
    EXPECT_EQ(attribution->calls(), (std::vector<std::string>{"Init", "Start"}));
    EXPECT_EQ(attribution->devKey(), "abcDEF0123456789xyzXYZ");
    EXPECT_TRUE(attribution->started());
    EXPECT_EQ(ads->CountCalls("Initialise"), 1);
    EXPECT_EQ(ads->sdkKey(), std::string(86, 's'));
    EXPECT_TRUE(ads->IsInitialised());
    // Nothing else happens at its first frame.
    size_t calls = ads->calls().size();
    w.RunFrames(2);
    EXPECT_EQ(ads->calls().size(), calls);
    EXPECT_TRUE(attribution->events().empty());
}
