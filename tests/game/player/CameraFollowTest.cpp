#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Observer.h"
#include "game/player/ArrowDirection.h"
#include "game/player/CameraFollow.h"
#include "tests/game/player/PlayerFixture.h"

using namespace game;
using player_test::PlayerFixture;

namespace {
class CameraFollowTest : public PlayerFixture {
  protected:
    // The player is spawned first because the camera is built from its parts.
    void SetUp() override {
        Spawn();
        engine::GameObject* cam = w.engine.CreateObject("Main Camera");
        camera = PlayerTemplate::BuildCamera(*cam, parts, player_test::Tuning());
        w.RunFrames(1);
    }
    engine::Transform* Boss(engine::Vec2 at, float width) {
        engine::GameObject* b = w.engine.CreateObject("Boss");
        b->transform().SetPosition({at.x, at.y, 0});
        auto* s = b->AddComponent<engine::SpriteRenderer>();
        // The camera aims by the sprite's width, so the boss needs a sized sprite though nothing
        // is drawn.
        s->sprite.size = {width, 2};
        return &b->transform();
    }
    engine::Vec3 At() { return camera->transform().position(); }
    CameraFollow* camera = nullptr;
};

void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}
}  // namespace

// From the player at (5, 3, 0) the expected place gives an offset of (0, 1, 10).
TEST_F(CameraFollowTest, StandsAtThePlayerMinusTheOffset) {
    root->transform().SetPosition({5, 3, 0});
    w.RunFrames(1);
    ExpectNear(At(), {5, 2, -10});
}

// Swings to one boss, on to a second and back to the player, checking on the way that the stick's
// input is kept but not acted on.
TEST_F(CameraFollowTest, BossSwingFreezesThePlayerUntilTheCameraIsBack) {
    Observer::Instance().Notify(TopicName::bossAppear, Boss({10, 20}, 4));
    EXPECT_FALSE(joy().isAllowMove);
    joy().OnMoveJoy({1, 0});
    w.RunSeconds(1.1);
    // The boss's x plus half its width, 10 + 2 = 12, and its y less the offset's 1.
    ExpectNear(At(), {12, 19, -10});
    // The push on the stick is noted even though the player may not move, and is still in force
    // when the freeze ends.
    EXPECT_EQ(joy().idRun, 1);
    EXPECT_NEAR(root->transform().position().x, 0, 1e-4);

    // A second boss takes the camera over; the player stays frozen.
    Observer::Instance().Notify(TopicName::bossAppear, engine::Handle<engine::Transform>(Boss({-10, 5}, 2)));
    w.RunSeconds(1.1);
    ExpectNear(At(), {-9, 4, -10});
    EXPECT_FALSE(joy().isAllowMove);

    Observer::Instance().Notify(TopicName::camMoveToPlayer);
    // Half a second in, the camera is still on its way, so the state stays 1 and the player
    // frozen.
    w.RunSeconds(0.5);
    EXPECT_EQ(camera->followBossState, 1);
    EXPECT_FALSE(joy().isAllowMove);
    w.RunSeconds(0.6);
    EXPECT_EQ(camera->followBossState, 0);
    EXPECT_TRUE(joy().isAllowMove);
    // Compared with the player's present x, because the held stick may already have moved the
    // player in these last frames.
    ExpectNear(At(), {root->transform().position().x, -1, -10});
    w.RunSeconds(0.5);
    // About 1.5 units at the base speed of 3, with no new stick input.
    EXPECT_GT(root->transform().position().x, 1);
}

// A new game opens on the place to go: the camera holds there, then glides to the farmer; his first
// step starts the glide at once, and it follows him from there.
TEST_F(CameraFollowTest, APreviewHoldsOnThePlaceThenGlidesToTheFarmer) {
    struct Case {
        bool walks;
        const char* name;
    };
    for (Case c : {Case{false, "standing"}, Case{true, "walking"}}) {
        SCOPED_TRACE(c.name);
        root->transform().SetPosition({0, 0, 0});
        w.RunFrames(1);
        camera->Preview({20, 30, 0});
        w.RunFrames(1);
        ExpectNear(At(), {20, 29, -10});
        if (c.walks) joy().OnMoveJoy({1, 0});
        w.RunSeconds(CameraFollow::kPreviewSeconds - 0.2);
        EXPECT_EQ(At().y > 25, !c.walks) << "held on the place";
        w.RunSeconds(2.5);
        joy().OnStopPlayer();
        w.RunFrames(1);
        EXPECT_FALSE(camera->previewing());
        engine::Vec3 p = root->transform().position();
        ExpectNear(At(), {p.x, p.y - 1, -10});
    }
}

// The Observer outlives the camera, so a destroyed camera must no longer receive its messages. If
// it did, the player would be frozen with nothing left to release them.
TEST_F(CameraFollowTest, ADestroyedCameraHearsNoMoreBosses) {
    w.engine.DestroyImmediate(&camera->gameObject());
    Observer::Instance().Notify(TopicName::bossAppear, Boss({10, 20}, 4));
    EXPECT_TRUE(joy().isAllowMove);
}

TEST_F(CameraFollowTest, ShakesEndWhereTheyStarted) {
    // State 1 is the one held during a swing, so ordinary following does not mix with the shake.
    camera->followBossState = 1;
    engine::Vec3 start = At();
    camera->ShakeCamera();
    w.RunSeconds(0.3);
    // Sampled in the middle of the shake; by 0.7 seconds it must be over and leave no drift.
    EXPECT_NE(At(), start);
    w.RunSeconds(0.4);
    ExpectNear(At(), start);
}

namespace {
class ArrowDirectionTest : public PlayerFixture {
  protected:
    engine::Transform* Place(const std::string& name, engine::Vec2 at) {
        engine::GameObject* o = w.engine.CreateObject(name);
        o->transform().SetPosition({at.x, at.y, 0});
        return &o->transform();
    }
    // The player with his camera, and the map's four places in the scene's context.
    void Build() {
        engine::Engine::BuildScope scope(w.engine);
        BuildPlayer();
        engine::GameObject* cam = w.engine.CreateObject("Main Camera");
        context->camera = PlayerTemplate::BuildCamera(*cam, parts, player_test::Tuning());
        context->arrowMap = Place("exit", {5, 0});
        context->arrowHarvest = Place("field", {-5, 0});
        context->arrowQuest = Place("board", {0, 5});
        context->arrowSell = Place("shop", {0, -5});
    }
    // Where the arrow picture's tip points: its up, turned with the arrow.
    engine::Vec2 Pointing(const ArrowDirection& arrow) const {
        float a = arrow.transform().rotation() * engine::kDegToRad;
        return {-std::sin(a), std::cos(a)};
    }
};
}  // namespace

// A place in the free part of the view gets the arrow over it, pointing down at it; one beyond it
// gets the arrow on the frame's edge, on the line from the view's centre and pointing along it.
TEST_F(ArrowDirectionTest, StandsOverAPlaceInSightElseAtTheEdgePointingTheWay) {
    GameManager::tutorial = 3;  // no tutorial to point the arrow at the field
    Build();
    ArrowDirection& arrow = *parts.arrow.Get();
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_EQ(arrow.Target(), context->arrowMap.Get());
    arrow.gameObject().SetActive(true);
    w.RunFrames(1);
    engine::Rect frame;
    engine::Vec2 eye;
    ASSERT_TRUE(arrow.Frame(frame, eye));
    // The camera follows the player one unit above him; the frame keeps off the counters at the top.
    EXPECT_NEAR(eye.y, -1, 1e-4);
    EXPECT_LT(frame.yMax() - eye.y, eye.y - frame.y);
    struct Case {
        engine::Vec2 at;
        bool inSight;
        const char* name;
    };
    const Case cases[] = {{{2, 1}, true, "near"},
                          {{0, 30}, false, "far up"},
                          {{-40, -1}, false, "far left"},
                          {{25, -30}, false, "down right"},
                          {{0, 5}, false, "under the counters"}};
    for (const Case& c : cases) {
        context->arrowSell->SetPosition({c.at.x, c.at.y, 0});
        arrow.SetTutorial(TutorialStep::kArrowShop);
        w.RunFrames(1);
        engine::Vec2 tip = arrow.transform().position().xy();
        EXPECT_EQ(arrow.overTarget(), c.inSight) << c.name;
        if (c.inSight) {
            EXPECT_NEAR((tip - c.at).Length(), 0, 1e-3) << c.name;
            EXPECT_NEAR(Pointing(arrow).y, -1, 1e-3) << c.name;
            continue;
        }
        bool onEdge = std::abs(tip.x - frame.x) < 1e-3 || std::abs(tip.x - frame.xMax()) < 1e-3 ||
                      std::abs(tip.y - frame.y) < 1e-3 || std::abs(tip.y - frame.yMax()) < 1e-3;
        EXPECT_TRUE(onEdge && frame.Contains(tip)) << c.name << " at " << tip.x << ", " << tip.y;
        engine::Vec2 way = (c.at - eye).Normalized(), along = (tip - eye).Normalized(), points = Pointing(arrow);
        EXPECT_NEAR(along.x * way.x + along.y * way.y, 1, 1e-3) << c.name;
        EXPECT_NEAR(points.x * way.x + points.y * way.y, 1, 1e-3) << c.name;
    }
    // An id outside the four keeps the place.
    arrow.SetTutorial(7);
    EXPECT_EQ(arrow.Target(), context->arrowSell.Get());
    // The picture, big enough to read, bobs towards its tip and back.
    engine::Transform& picture = *arrow.transArrow.Get();
    EXPECT_GE(ArrowDirection::kSize.y, 1.5f);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 2 * ArrowDirection::kBobSeconds * 60 + 2; ++i) {
        w.RunFrames(1);
        low = std::min(low, picture.localPosition().y);
        high = std::max(high, picture.localPosition().y);
    }
    EXPECT_NEAR(low, ArrowDirection::kRest.y, 0.01);
    EXPECT_NEAR(high, ArrowDirection::kRest.y + ArrowDirection::kBobHeight, 0.01);
}

TEST_F(ArrowDirectionTest, ANewGamePointsTheArrowAtTheField) {
    Build();
    w.RunFrames(1);
    ArrowDirection& arrow = *parts.arrow.Get();
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    EXPECT_EQ(arrow.Target(), context->arrowHarvest.Get());
    // The first blade hit ends the harvest step and hides the arrow.
    player().EndTutorialThuHoach();
    EXPECT_EQ(GameManager::tutorial, 1);
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    // Filling up then points at the quest board.
    GameManager::totalPointFruit = 100;
    player().SetSlideBar();
    EXPECT_TRUE(arrow.gameObject().activeSelf());
    EXPECT_EQ(arrow.Target(), context->arrowQuest.Get());
}
