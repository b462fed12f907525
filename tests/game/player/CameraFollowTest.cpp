#include <gtest/gtest.h>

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

TEST_F(CameraFollowTest, StandsAtThePlayerMinusTheOffset) {
    root->transform().SetPosition({5, 3, 0});
    w.RunFrames(1);
    ExpectNear(At(), {5, 2, -10});
}

TEST_F(CameraFollowTest, BossSwingFreezesThePlayerUntilTheCameraIsBack) {
    Observer::Instance().Notify(TopicName::bossAppear, Boss({10, 20}, 4));
    EXPECT_FALSE(joy().isAllowMove);
    joy().OnMoveJoy({1, 0});
    w.RunSeconds(1.1);
    ExpectNear(At(), {12, 19, -10});
    EXPECT_EQ(joy().idRun, 1);
    EXPECT_NEAR(root->transform().position().x, 0, 1e-4);

    // A second boss takes the camera over; the player stays frozen.
    Observer::Instance().Notify(TopicName::bossAppear, engine::Handle<engine::Transform>(Boss({-10, 5}, 2)));
    w.RunSeconds(1.1);
    ExpectNear(At(), {-9, 4, -10});
    EXPECT_FALSE(joy().isAllowMove);

    Observer::Instance().Notify(TopicName::camMoveToPlayer);
    w.RunSeconds(0.5);
    EXPECT_EQ(camera->followBossState, 1);
    EXPECT_FALSE(joy().isAllowMove);
    w.RunSeconds(0.6);
    EXPECT_EQ(camera->followBossState, 0);
    EXPECT_TRUE(joy().isAllowMove);
    ExpectNear(At(), {root->transform().position().x, -1, -10});
    w.RunSeconds(0.5);
    EXPECT_GT(root->transform().position().x, 1);
}

TEST_F(CameraFollowTest, ADestroyedCameraHearsNoMoreBosses) {
    w.engine.DestroyImmediate(&camera->gameObject());
    Observer::Instance().Notify(TopicName::bossAppear, Boss({10, 20}, 4));
    EXPECT_TRUE(joy().isAllowMove);
}

TEST_F(CameraFollowTest, ShakesEndWhereTheyStarted) {
    camera->followBossState = 1;
    engine::Vec3 start = At();
    camera->ShakeCamera();
    w.RunSeconds(0.3);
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
    // The player, and the map's four places in the scene's context.
    void Build() {
        engine::Engine::BuildScope scope(w.engine);
        BuildPlayer();
        context->arrowMap = Place("exit", {5, 0});
        context->arrowHarvest = Place("field", {-5, 0});
        context->arrowQuest = Place("board", {0, 5});
        context->arrowSell = Place("shop", {0, -5});
    }
};
}  // namespace

TEST_F(ArrowDirectionTest, TurnsItsUpTowardsTheChosenPlaceAndBobs) {
    GameManager::tutorial = 3;  // no tutorial to point the arrow at the field
    Build();
    ArrowDirection& arrow = *parts.arrow.Get();
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    EXPECT_EQ(arrow.Target(), context->arrowMap.Get());
    arrow.gameObject().SetActive(true);
    struct Case {
        int id;
        float angle;
    };
    // The exit to the right: d points left, atan2 gives 180.
    for (Case c : {Case{0, 270}, Case{1, 90}, Case{2, 0}, Case{3, 180}, Case{7, 180}}) {
        arrow.SetTutorial(c.id);
        w.RunFrames(1);
        EXPECT_NEAR(std::fmod(arrow.transform().rotation() + 360, 360), c.angle, 1e-3) << c.id;
    }
    engine::Transform& picture = *arrow.transArrow.Get();
    w.RunSeconds(0.5 - 5 * testing_world::TestWorld::kStep);
    EXPECT_NEAR(picture.localPosition().y, ArrowDirection::kBobHeight, 0.01);
    w.RunSeconds(0.5);
    EXPECT_NEAR(picture.localPosition().y, 1.2, 0.01);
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
