/*
 * Checks the farmers who carry goods along a route and the quest farmer's sign. Build sets up both
 * farmers with a scene context and an event bus, Route fills one of the context's routes, and
 * frames are then run while the tests follow the figure's position, animation and hand-over area.
 * The sign tests change GameManager's quest counts and read the rows back, either after the start
 * or after a "DeliveryQuest" event. Levels and counts that are read at the start must be set
 * before the first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DataGame.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/FarmerTemplate.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;
using engine::Vec3;

namespace {
// The two farmers at the origin, built as a map builds them, with the scene's context holding the
// player and the routes and a bus for "DeliveryQuest".
class FarmerTest : public ::testing::Test {
  protected:
    // The tables are static, so they are cleared here and again in the destructor to keep rows
    // from leaking between tests. The one stage has two rows: 10 of id 2 and 4 of id 103.
    FarmerTest() {
        DataGame::ClearTables();
        auto list = std::make_shared<DataQuestList>();
        list->listDataQuest = {{2, 10}, {103, 4}};
        DataGame::listDataQuest.push_back(list);
        testing_world::UseEnglish(w.engine, {{"General/Stage", "Stage"}});
    }
    ~FarmerTest() override { DataGame::ClearTables(); }

    // Makes a new pair of farmers on each call and points shop and quest at them, so a loop may
    // call it once per case. speedBase is written before a frame is run, as the walking speed is
    // derived from it.
    void Build(float speedBase = 2) {
        engine::Engine::BuildScope scope(w.engine);
        w.engine.CreateObject("EventManager")->AddComponent<EventManager>();
        context = GameplayContext::Create(w.engine);
        player = w.engine.CreateObject("Player")->AddComponent<PlayerController>();
        context->player = player;
        shop = FarmerTemplate::BuildShop(*w.engine.CreateObject("ShopFarmer"));
        quest = FarmerTemplate::BuildQuest(*w.engine.CreateObject("QuestFarmer"));
        // Each picture's name carries its index, which lets a test read from the sprite which
        // entry was chosen.
        for (int i = 0; i < 5; ++i) quest->spriteAnimal.push_back({"animal" + std::to_string(i) + ".svg"});
        for (int i = 0; i < 5; ++i) quest->spriteFruit.push_back({"crop" + std::to_string(i) + ".svg"});
        shop->speedBase = quest->speedBase = speedBase;
    }
    // Replaces the route with one object per point, in walking order. The route holds handles to
    // their transforms, and the farmer's own starting spot is not part of it.
    void Route(std::vector<engine::Handle<engine::Transform>>& route, std::vector<Vec3> points) {
        route.clear();
        for (Vec3 p : points) {
            auto* o = w.engine.CreateObject("RoutePoint");
            o->transform().SetPosition(p);
            route.emplace_back(&o->transform());
        }
    }
    static Vec3 At(FarmerWalk& f) { return f.skeletonFarmer->transform().position(); }
    static bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 0.05f && std::abs(a.y - b.y) < 0.05f; }
    // All four signs of standing ready must hold together: no walk, the hand-over area on, the
    // marker shown and the idle animation playing.
    static bool Waiting(FarmerWalk& f, engine::GameObject& marker) {
        return !f.IsWalking() && f.box->enabled() && marker.activeSelf() &&
               f.skeletonFarmer->CurrentAnimationName() == "Idle";
    }

    testing_world::TestWorld w;
    GameplayContext* context = nullptr;
    PlayerController* player = nullptr;
    FarmerShop* shop = nullptr;
    FarmerQuest* quest = nullptr;
};

struct SpeedCase {
    int shopLevel, questLevel;
    float base, shopSpeed, questSpeed;
};

TEST_F(FarmerTest, EachFarmerWalksAtHisOwnUpgradedSpeed) {
    // Each level adds 0.12 to the base speed: 2 + 5 * 0.12 = 2.6 and 1 + 3 * 0.12 = 1.36. A level
    // of one farmer must not change the other's speed.
    const SpeedCase cases[] = {{5, 0, 2, 2.6f, 2}, {0, 3, 1, 1, 1.36f}, {0, 0, 3, 3, 3}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.shopSpeed);
        // The levels go in before Build because the speed is fixed when the farmer starts.
        GameManager::levelUpgradeDelivery = {c.shopLevel, c.questLevel};
        Build(c.base);
        w.RunFrames(1);
        EXPECT_FLOAT_EQ(shop->speed, c.shopSpeed);
        EXPECT_FLOAT_EQ(quest->speed, c.questSpeed);
    }
}

TEST_F(FarmerTest, TheFigureWalksTheThreeLegsWithTheSackAndIsPutBackAtHisSpot) {
    Build();
    // From the origin the legs are 4, 3 and 4 units long, 11 in all, so at 2 units a second the
    // walk takes 5.5 s.
    Route(context->routeShop, {{4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
    w.RunFrames(1);
    engine::GameObject& marker = *shop->pointShop;
    ASSERT_TRUE(Waiting(*shop, marker));
    shop->MoveToShop();
    EXPECT_FALSE(shop->box->enabled());
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(shop->skeletonFarmer->CurrentAnimationName(), "Move_Bao");
    // 2 units a second, evenly: halfway along the first leg after 1 s, facing right.
    w.RunSeconds(1);
    EXPECT_TRUE(Near(At(*shop), {2, 0, 0})) << At(*shop).x << "," << At(*shop).y;
    EXPECT_EQ(shop->skeletonFarmer->scaleX(), 1);
    // 2.75 s into the walk makes 5.5 units: the whole first leg of 4 and 1.5 of the second, hence
    // (4, 1.5).
    w.RunSeconds(1.75);
    EXPECT_TRUE(Near(At(*shop), {4, 1.5f, 0})) << At(*shop).x << "," << At(*shop).y;
    // The last leg goes left.
    w.RunSeconds(1.75);
    EXPECT_TRUE(Near(At(*shop), {2, 3, 0})) << At(*shop).x << "," << At(*shop).y;
    EXPECT_EQ(shop->skeletonFarmer->scaleX(), -1);
    EXPECT_TRUE(shop->IsWalking());
    // Only the figure walks; the hand-over area stays where it is.
    EXPECT_EQ(shop->transform().position(), (Vec3{0, 0, 0}));
    // This brings the total to 5.6 s, just past the 5.5 s the route takes.
    w.RunSeconds(1.1);
    EXPECT_TRUE(Waiting(*shop, marker));
    // The comparison is exact because the figure is set back to its stored spot, not walked there.
    EXPECT_EQ(At(*shop), shop->posSke);
}

struct RouteCase {
    const char* name;
    std::vector<Vec3> points;
    bool gap;
    double seconds;  // route length over the speed of 2
};

TEST_F(FarmerTest, AShortRouteIsWalkedAsFarAsItGoes) {
    // One point is 4 units away, so 2 s; two points make 4 + 3 = 7 units, so 3.5 s. The gap must
    // add no time.
    const RouteCase cases[] = {
        {"one point", {{0, 4, 0}}, false, 2},
        {"two points", {{0, 4, 0}, {3, 4, 0}}, false, 3.5},
        {"a gap in the orders", {{0, 4, 0}, {3, 4, 0}}, true, 3.5},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Route(context->routeQuest, c.points);
        // An empty handle goes between the two points, and the walk has to pass over it without
        // stopping or failing.
        if (c.gap) context->routeQuest.insert(context->routeQuest.begin() + 1, engine::Handle<engine::Transform>());
        w.RunFrames(1);
        quest->MoveToQuest();
        // Looking 0.1 s before and 0.1 s after the expected end pins the arrival down without
        // asking for an exact frame.
        w.RunSeconds(c.seconds - 0.1);
        EXPECT_TRUE(quest->IsWalking());
        w.RunSeconds(0.2);
        EXPECT_TRUE(Waiting(*quest, *quest->pointQuest));
    }
}

TEST_F(FarmerTest, SetAnimLeavesAnAnimationAlreadyPlayingAlone) {
    Build();
    w.RunSeconds(0.5);
    auto* figure = shop->skeletonFarmer.Get();
    float played = figure->GetCurrent()->TrackTime();
    // The time must be well above zero, or a restarted animation could not be told from one left
    // running.
    ASSERT_GT(played, 0.3f);
    shop->SetAnim("Idle", true);
    EXPECT_FLOAT_EQ(figure->GetCurrent()->TrackTime(), played);
    shop->SetAnim("Move_Bao", true);
    EXPECT_EQ(figure->CurrentAnimationName(), "Move_Bao");
    EXPECT_FLOAT_EQ(figure->GetCurrent()->TrackTime(), 0);
}

TEST_F(FarmerTest, TheQuestSignFollowsTheBoardRowsWithoutTouchingTheRowTable) {
    GameManager::stage = 0;
    GameManager::numberQuest = {10, 1, 0};
    Build();
    // The sevens match no quest row, so a sign that wrote its ids into the player's table would be
    // found out at the end.
    player->idFruit = {7, 7, 7};
    w.RunFrames(1);
    EXPECT_EQ(quest->textStage->text, "Stage 1");
    EXPECT_EQ(quest->textQuest[0]->text, "10 / 10");
    EXPECT_TRUE(quest->checkQuest[0]->activeSelf());
    // Id 2 takes the third crop picture, while id 103 takes the animal picture with index 3.
    EXPECT_EQ(quest->spriteQuest[0]->sprite.image, "crop2.svg");
    EXPECT_EQ(quest->textQuest[1]->text, "1 / 4");
    EXPECT_FALSE(quest->checkQuest[1]->activeSelf());
    EXPECT_EQ(quest->spriteQuest[1]->sprite.image, "animal3.svg");
    // The stage has two rows: the third is blank.
    EXPECT_EQ(quest->textQuest[2]->text, "");
    EXPECT_FALSE(quest->spriteQuest[2]->gameObject().activeSelf());
    EXPECT_FALSE(quest->checkQuest[2]->activeSelf());
    EXPECT_EQ(player->idFruit, (std::array<int, 3>{7, 7, 7}));
}

// The placard holds its stage label and all three rows (text, icon and tick) inside its rim.
TEST_F(FarmerTest, EveryRowOfTheQuestPlacardSitsInsideIt) {
    Build();
    // The label's canvas hangs on the placard, whose first child is its picture.
    engine::Transform* placard = quest->textStage->transform().parent()->parent()->parent();
    auto* board = placard->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(board, nullptr);
    engine::Rect sign;
    ASSERT_TRUE(board->WorldBounds(sign));
    constexpr float kRim = 0.2f;
    // Half of a 24 unit text is 12, and 12 / 96 = 0.125 world units above and below the row's
    // centre.
    constexpr float kTextHalf = 24.0f / 2 / 96;  // the rows' size in canvas units, 96 to the unit
    for (int i = 0; i < 3; ++i) {
        float y = quest->textQuest[i]->transform().parent()->parent()->position().y;
        EXPECT_GT(y - kTextHalf, sign.y + kRim) << "row " << i;
        EXPECT_LT(y + kTextHalf, sign.yMax() - kRim) << "row " << i;
        engine::Rect icon;
        ASSERT_TRUE(quest->spriteQuest[i]->WorldBounds(icon));
        // The icon may reach further into the rim than the text: 0.1 from the bottom edge is
        // enough.
        EXPECT_GT(icon.y, sign.y + kRim / 2) << "row " << i;
    }
}

TEST_F(FarmerTest, TheSignListensForBoardDeliveriesOnlyWhileTheFarmerIsActive) {
    Build();
    w.RunFrames(1);
    GameManager::numberQuest = {3, 0, 0};
    EventManager::TriggerEvent("DeliveryQuest");
    EXPECT_EQ(quest->textQuest[0]->text, "3 / 10");
    quest->gameObject().SetActive(false);
    GameManager::numberQuest = {6, 0, 0};
    EventManager::TriggerEvent("DeliveryQuest");
    // The count is 6 by now, but the switched-off farmer did not hear the event, so the sign still
    // shows 3.
    EXPECT_EQ(quest->textQuest[0]->text, "3 / 10");
    // Switching the farmer on again must renew his listening, so that the next event brings the
    // sign up to 6.
    quest->gameObject().SetActive(true);
    EventManager::TriggerEvent("DeliveryQuest");
    EXPECT_EQ(quest->textQuest[0]->text, "6 / 10");
}
}  // namespace
