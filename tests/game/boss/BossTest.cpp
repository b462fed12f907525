#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/CharacterStateController.h"
#include "game/core/SaveGameController.h"
#include "game/offers/SystemWatchReward.h"
#include "game/player/MoveController.h"
#include "tests/game/boss/BossFixture.h"

using namespace game;
using boss_test::BossFixture;

namespace {

class BossTest : public BossFixture {
  protected:
    CharacterState State(BossController& b) { return b.Main()->CurrentState(); }
    // Runs until the boss object is gone or the seconds are up; the seconds it took. The boss's
    // last flags before it went are kept in `last`, since the boss itself is gone then.
    struct LastSeen {
        bool isDisAppear = false;
        bool isAllowSetDirectionToEndPoint = false;
    } last;
    double RunUntilGone(double limit) {
        double t = 0;
        while (Current() && t < limit) {
            Remember();
            w.RunFrames(1);
            t += w.kStep;
        }
        return t;
    }
    void Remember() {
        if (BossController* b = Current()) {
            last.isDisAppear = b->isDisAppear;
            last.isAllowSetDirectionToEndPoint = b->isAllowSetDirectionToEndPoint;
        }
    }
};

class CoinEveryHit : public BossTest {
  protected:
    CoinEveryHit() { percent = 100; }
};

}  // namespace

TEST_F(BossTest, TheCountdownRunsFromTheSecondStageAndWaitsWhileABossIsOnTheField) {
    // The tutorial stage never brings one, even with the countdown run out.
    GameManager::stage = 0;
    GameManager::isFirstBoss = false;
    CreateBossController::timeCountDown = 0;
    w.RunSeconds(5);
    EXPECT_EQ(Current(), nullptr);

    GameManager::stage = 1;
    CreateBossController::timeCountDown = 3;
    w.RunSeconds(2.9);
    EXPECT_EQ(Current(), nullptr);
    w.RunSeconds(0.2);
    ASSERT_NE(Current(), nullptr);
    EXPECT_FALSE(countdown->isAllowCountDown);
    EXPECT_NEAR(CreateBossController::timeCountDown, 30, 0.01);

    w.RunSeconds(10);
    EXPECT_NEAR(CreateBossController::timeCountDown, 30, 0.01);
    w.engine.Destroy(&Current()->Walker());
    w.RunFrames(1);
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(countdown->isAllowCountDown);
    w.RunSeconds(1);
    EXPECT_NEAR(CreateBossController::timeCountDown, 29, 0.05);
}

TEST_F(BossTest, EveryLooksSkeletonIsLoadedAheadOnceTheCountdownStarts) {
    auto& library = engine::SkeletonSystem::Install(w.engine).library();
    for (const char* s : {"SkeletonBoss/Boss_Scarecrow", "SkeletonBoss/Boss_Troll"})
        EXPECT_TRUE(library.Loading(s)) << s;
    w.RunSeconds(30.1);
    ASSERT_NE(Current(), nullptr);
    EXPECT_FALSE(library.Loading("SkeletonBoss/Boss_Scarecrow"));
}

TEST_F(BossTest, TheFirstBossComesAfterAWholeIntervalAtFullHitPoints) {
    ASSERT_TRUE(GameManager::isFirstBoss);
    // The scene's countdown read the first-boss flag before its first frame.
    EXPECT_NEAR(CreateBossController::timeCountDown, 30, 0.05);
    w.RunSeconds(30.1);
    BossController* boss = Current();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(GameManager::isFirstBoss);
    EXPECT_EQ(BossController::currentHp, 10);
    EXPECT_FLOAT_EQ(screen->hpBoss.back(), 1);
    EXPECT_EQ(boss->Strength(), 1);
    EXPECT_FLOAT_EQ(boss->MoveController()->speed, 2);
}

TEST_F(BossTest, AnUntouchedBossWalksItsLaneWithThreePausesAndJumpsAway) {
    BossController& boss = Bring();
    engine::Transform& walker = boss.Walker().transform();
    // Rises from smoke at the left edge of the lane, with the bar up and the crops put away.
    EXPECT_FLOAT_EQ(walker.position().x, kStartX);
    EXPECT_GE(walker.position().y, 10);
    EXPECT_LE(walker.position().y, 12);
    EXPECT_EQ(Count("Smoke"), 1u);
    EXPECT_TRUE(screen->hpBossShown);
    EXPECT_TRUE(screen->directionBossShown);  // no camera sees it
    EXPECT_EQ(appeared, 1);
    for (engine::Vec3 c : {boss.pointCenterFirst, boss.pointCenterSecond}) {
        EXPECT_GE(c.x, kStartX + 1);
        EXPECT_LE(c.x, kEndX - 1);
    }
    EXPECT_FLOAT_EQ(boss.pointEnd.x, kEndX);

    w.RunSeconds(1.9);
    EXPECT_FLOAT_EQ(walker.position().x, kStartX);
    EXPECT_EQ(camBack, 0);
    EXPECT_EQ(Count("Smoke"), 1u);
    w.RunSeconds(0.2);
    EXPECT_EQ(camBack, 1);
    EXPECT_EQ(Count("Smoke"), 0u);  // two seconds of it
    EXPECT_EQ(State(boss), CharacterState::Move);
    EXPECT_EQ(boss.graphic->CurrentAnimationName(0).rfind("Move", 0), 0u);

    // Walks to the first centre and pauses there.
    for (int i = 0; boss.isAllowSetDirectionToSecondCenterPoint && i < 20 * 60; ++i) w.RunFrames(1);
    ASSERT_FALSE(boss.isAllowSetDirectionToSecondCenterPoint);
    EXPECT_LT((boss.transform().position().xy() - boss.pointCenterFirst.xy()).Length(), BossController::kReach);
    EXPECT_EQ(State(boss), CharacterState::Idle);
    EXPECT_EQ(boss.graphic->CurrentAnimationName(0), "Idle");
    engine::Vec3 paused = walker.position();
    w.RunSeconds(1.9);
    EXPECT_EQ(walker.position(), paused);

    // The splash comes as it lands in the jump, and the boss goes a little later.
    double t = 0;
    bool splashed = false;
    while (Current() && t < 60) {
        Remember();
        w.RunFrames(1);
        t += w.kStep;
        splashed |= Count("Splash") > 0;
    }
    ASSERT_EQ(Current(), nullptr);
    EXPECT_TRUE(splashed);
    EXPECT_FALSE(last.isAllowSetDirectionToEndPoint);
    EXPECT_TRUE(FruitController::isBossDisappear);
    EXPECT_TRUE(countdown->isAllowCountDown);
    EXPECT_FALSE(screen->hpBossShown);
    EXPECT_FALSE(screen->directionBossShown);
    // It got away: nothing paid, nothing moved on.
    EXPECT_EQ(BossController::currentHp, 10);
    EXPECT_EQ(GameManager::indexBoss, 0);
    EXPECT_EQ(screen->Opens(SystemWatchReward::kPath), 0);
}

TEST_F(BossTest, CentresDrawnCloseTogetherStillLeadToTheEnd) {
    BossController& boss = Bring();
    boss.pointCenterSecond = boss.pointCenterFirst + engine::Vec3{0.3f, 0.1f, 0};
    RunUntilGone(60);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(last.isDisAppear);
}

TEST_F(BossTest, AHitTakesTheCropDamageAndFlashesRed) {
    struct Case {
        int evolution;
        bool maxCap;
        bool now;
        int damage;
    };
    for (Case c : {Case{0, false, false, 1}, Case{0, true, false, 3}, Case{2, false, false, 4}, Case{1, true, false, 5},
                   Case{1, true, true, 3}}) {
        SCOPED_TRACE(testing::Message() << "E " << c.evolution << " max " << c.maxCap << " now " << c.now);
        GameManager::levelUpgradeBlade[0] = c.evolution;
        BossController& boss = Bring();
        BossController::currentHp = 10;
        if (c.now)
            boss.ThuhoachNow(player().transform());
        else
            boss.Thuhoach(player().transform(), c.maxCap);
        EXPECT_EQ(BossController::currentHp, 10 - c.damage);
        EXPECT_FLOAT_EQ(screen->hpBoss.back(), (10 - c.damage) / 10.0f);
        EXPECT_EQ(boss.graphic->color(), (engine::Color{1, 0, 0, 1}));
        w.RunSeconds(0.1);
        EXPECT_EQ(boss.graphic->color(), (engine::Color{1, 1, 1, 1}));
        w.engine.DestroyImmediate(&boss.Walker());
    }
}

TEST_F(BossTest, DamageBelowZeroKillsOnceThenTheOfferOpensAndTheNextBossIsReady) {
    BossController& boss = Bring();
    w.RunSeconds(2.5);
    BossController::currentHp = 2;
    GameManager::levelUpgradeBlade[0] = 3;  // 6 a hit
    boss.Thuhoach(player().transform(), false);
    EXPECT_EQ(BossController::currentHp, 0);
    EXPECT_EQ(State(boss), CharacterState::Die);
    EXPECT_FALSE(boss.polygon->enabled());
    EXPECT_EQ(Count("Gift"), 7u);
    EXPECT_EQ(Count("Celebration"), 1u);
    EXPECT_FALSE(screen->directionBossShown);
    // The skin skill reaches every target, the collider or not: nothing happens twice.
    boss.ThuhoachNow(player().transform());
    EXPECT_EQ(Count("Gift"), 7u);
    EXPECT_EQ(BossController::currentHp, 0);
    // A dead boss stands still.
    engine::Vec2 at = boss.Walker().transform().position().xy();
    w.RunSeconds(1);
    EXPECT_EQ(boss.Walker().transform().position().xy(), at);
    EXPECT_EQ(Count("Celebration"), 1u);
    w.RunSeconds(0.35);
    EXPECT_EQ(Count("Celebration"), 0u);  // gone once it has faded

    RunUntilGone(3);
    EXPECT_EQ(Current(), nullptr);
    ASSERT_EQ(screen->Made<SystemWatchReward>().size(), 1u);
    EXPECT_EQ(screen->Made<SystemWatchReward>()[0]->amount, 100);
    EXPECT_EQ(GameManager::indexBoss, 1);
    EXPECT_EQ(BossController::currentHp, 20);
    EXPECT_FLOAT_EQ(screen->hpBoss.back(), 1);
    EXPECT_EQ(gone, 1);
    // The gifts fly to the player and are gone; they pay nothing.
    int coins = GameManager::totalCoin;
    w.RunSeconds(2);
    EXPECT_EQ(Count("Gift"), 0u);
    EXPECT_EQ(GameManager::totalCoin, coins);

    // The next one is the gem boss, and it comes at its full hit points.
    BossController& next = Bring();
    EXPECT_EQ(next.info.rewardInfo.typeReward, TypeReward::Gem);
    EXPECT_FLOAT_EQ(next.MoveController()->speed, 3);
}

TEST_F(BossTest, TheLastBossOfTheListComesAgainAndAgain) {
    GameManager::indexBoss = 1;
    GameManager::isFirstBoss = false;
    for (int round = 0; round < 2; ++round) {
        BossController::currentHp = 1;
        BossController& boss = Bring();
        boss.ThuhoachNow(player().transform());
        RunUntilGone(3);
        EXPECT_EQ(GameManager::indexBoss, 1);
        EXPECT_EQ(BossController::currentHp, 20);
    }
    // An index beyond the list (a shorter list than the save knew) is its last boss.
    GameManager::indexBoss = 7;
    EXPECT_EQ(Bring().info.hp, 20);
}

TEST_F(BossTest, KilledDuringItsFirstPauseTheCameraStillComesBack) {
    for (double killedAt : {0.1, 1.5}) {
        SCOPED_TRACE(killedAt);
        camBack = 0;
        BossController& boss = Bring();
        BossController::currentHp = 1;
        w.RunSeconds(killedAt);
        boss.ThuhoachNow(player().transform());
        w.RunSeconds(3);
        EXPECT_EQ(Current(), nullptr);
        EXPECT_EQ(camBack, 1);
    }
}

TEST_F(BossTest, ABossKilledButNotReplacedComesBackWhole) {
    // The scene ended during the death: the saved hit points are 0 and the index did not move.
    GameManager::isFirstBoss = false;
    BossController::currentHp = 0;
    Bring();
    EXPECT_EQ(BossController::currentHp, 10);
}

TEST_F(BossTest, AnEscapedBossComesBackWithItsDamageAfterARestart) {
    w.engine.CreateObject("SaveGame")->AddComponent<SaveGameController>();
    BossController& boss = Bring();
    boss.Thuhoach(player().transform(), false);
    boss.Thuhoach(player().transform(), true);
    EXPECT_EQ(BossController::currentHp, 6);
    RunUntilGone(60);
    ASSERT_EQ(Current(), nullptr);
    w.RunSeconds(4);
    const float left = CreateBossController::timeCountDown;
    ASSERT_TRUE(SaveGameController::SaveGame());

    // A new start: the state comes from the store.
    GameManager::ResetToDefaults();
    BossController::currentHp = 0;
    CreateBossController::timeCountDown = 0;
    // A second controller, as the next scene brings, loads the store again.
    w.engine.CreateObject("SaveGame")->AddComponent<SaveGameController>();
    EXPECT_FALSE(GameManager::isFirstBoss);
    EXPECT_FLOAT_EQ(CreateBossController::timeCountDown, left);
    Bring();
    EXPECT_EQ(BossController::currentHp, 6);
    EXPECT_FLOAT_EQ(screen->hpBoss.back(), 0.6f);
}

TEST_F(CoinEveryHit, EveryHitThrowsACoinWorthTheRecordCurrentWhenItLands) {
    BossController& boss = Bring();
    int coins = GameManager::totalCoin;
    boss.Thuhoach(player().transform(), false);
    EXPECT_EQ(Count("Coin"), 1u);
    w.RunSeconds(0.7);
    EXPECT_EQ(Count("Coin"), 0u);
    EXPECT_EQ(GameManager::totalCoin, coins + 5);

    // In flight while the next record takes over.
    boss.Thuhoach(player().transform(), false);
    GameManager::indexBoss = 1;
    w.RunSeconds(0.7);
    EXPECT_EQ(GameManager::totalCoin, coins + 5 + 7);
    GameManager::indexBoss = 0;

    // The killing hit throws one too; it lands during the death and still pays.
    BossController::currentHp = 1;
    boss.Thuhoach(player().transform(), false);
    EXPECT_EQ(State(boss), CharacterState::Die);
    w.RunSeconds(0.7);
    EXPECT_EQ(GameManager::totalCoin, coins + 5 + 7 + 5);
}

TEST_F(CoinEveryHit, ACoinStillFlyingWhenTheSceneEndsIsPaid) {
    BossController& boss = Bring();
    int coins = GameManager::totalCoin;
    boss.Thuhoach(player().transform(), false);
    boss.Thuhoach(player().transform(), false);
    w.engine.DestroyImmediate(root);
    w.RunFrames(1);
    EXPECT_EQ(GameManager::totalCoin, coins + 10);
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
}

TEST_F(BossTest, TheArrowShowsOnlyWhileTheBossIsOutOfTheCamerasView) {
    engine::RenderSystem::Install(w.engine);
    engine::GameObject* cam = w.engine.CreateObject("Camera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 6;
    cam->transform().SetPosition({kStartX, 11, -10});
    Bring();
    // It rises in view: no arrow.
    EXPECT_FALSE(screen->directionBossShown);
    cam->transform().SetPosition({-40, -40, -10});
    w.RunFrames(2);
    EXPECT_TRUE(screen->directionBossShown);
    cam->transform().SetPosition({kStartX, 11, -10});
    w.RunFrames(2);
    EXPECT_FALSE(screen->directionBossShown);
    EXPECT_GT(screen->Count("DirectionArrow"), 3);
}
