/*
 * Follows zombies from the moment a zone spawns them through roaming, hits, death and payout to
 * their return. The fixture registers small known tunings, and its helpers build a zone, pick a
 * zombie and hit it; the tests then step the game by frames or seconds and read the zombie's
 * fields and the GameManager totals. Those totals are static, so money is compared with a value
 * taken just beforehand. The templates must be registered before a zone is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/Observer.h"
#include "game/economy/HandOverLedger.h"
#include "game/offers/SystemWatchGem.h"
#include "game/player/TutorialStep.h"
#include "game/zombie/SpawnZombie.h"
#include "game/zombie/ZombieController.h"
#include "game/zombie/ZombieTemplates.h"
#include "tests/game/player/PlayerFixture.h"

using namespace game;

namespace {

class ZombieTest : public player_test::PlayerFixture {
  protected:
    void SetUp() override {
        // The ledger is static, so money left pending by one test would carry over into the next;
        // it is cleared on both sides of each test.
        HandOverLedger::Clear();
        Spawn();
        ZombieTuning t;
        // The leading 5 is the gold zombie's hit points, on which the kill counts and the crrHp
        // checks depend.
        t.gold = {5, 2, 0, 10};
        t.gem = {8, 2, 0, 30};
        t.spawnAmount = 3;
        t.goldDrop = 4;
        t.gemDrop = 5;
        ZombieTemplates::Register(w.engine, t);
    }
    void TearDown() override { HandOverLedger::Clear(); }

    // A zone from (x0, y1) at its upper left to (x1, y0) at its lower right, once its zombies have
    // had their first frame.
    SpawnZombie& Zone(bool gem, float x0, float y0, float x1, float y1) {
        engine::GameObject* o = nullptr;
        {
            engine::Engine::BuildScope scope(w.engine);
            o = w.engine.Instantiate(ZombieTemplates::kZone, {x0, y1, 0});
            auto* s = o->GetComponent<SpawnZombie>();
            // The flag works opposite to its name: true gives the single gem zombie, false the
            // gold ones. It and both corners are set before any frame runs, so the zone has its
            // bounds when it fills.
            s->isNotSpawnGem = gem;
            s->pointUp->SetPosition({x0, y1, 0});
            s->pointDown->SetPosition({x1, y0, 0});
        }
        w.RunFrames(2);
        return *o->GetComponent<SpawnZombie>();
    }
    // One zombie out of the blades' reach, in a zone of its own spot.
    ZombieController& At(bool gem) {
        // Equal corners leave no room to roam. A gold zone still puts three zombies on this spot;
        // back() picks the newest, even when zombies of earlier zones remain.
        Zone(gem, 20, 0, 20, 0);
        return *w.engine.FindAll<ZombieController>().back();
    }
    std::string Anim(ZombieController& z) { return z.skeletonZombie->CurrentAnimationName(0); }
    size_t Pieces() {
        size_t n = 0;
        // A piece that has landed may still be listed while its destroy is queued, so it is
        // skipped. The condition adds 0 or 1.
        for (auto& o : w.engine.activeScene().objects())
            n += !o->IsDestroyQueued() && (o->name() == "CoinPiece" || o->name() == "GemPiece");
        return n;
    }
    // Hit passes until it dies; the number it took.
    int PassesToKill(ZombieController& z, bool maxCap) {
        int n = 0;
        // The cap makes a zombie that never dies fail the caller's count instead of hanging the
        // test.
        while (!z.isDeath && n < 50) {
            z.Thuhoach(player().transform(), maxCap);
            w.RunSeconds(0.1);
            ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(ZombieTest, AZoneFillsOnceWithGoldZombiesOrOneGemZombieThatWalkInsideIt) {
    Zone(false, 10, -4, 30, 4);
    auto gold = w.engine.FindAll<ZombieController>();
    ASSERT_EQ(gold.size(), 3u);
    for (ZombieController* z : gold) {
        EXPECT_FALSE(z->isGem);
        EXPECT_EQ(z->amount, 4);
        EXPECT_EQ(z->minX, 10);
        EXPECT_EQ(z->maxY, 4);
        EXPECT_EQ(Anim(*z), "Move");
    }
    // With the same spawnAmount of 3 a gem zone yields one zombie, hence 3 + 1 = 4.
    Zone(true, 40, 0, 44, 2);
    auto all = w.engine.FindAll<ZombieController>();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(all.back()->isGem);
    EXPECT_EQ(all.back()->amount, 5);

    // They roam for a while and never leave their zone.
    for (int s = 0; s < 40; ++s) {
        w.RunSeconds(1);
        for (ZombieController* z : gold) {
            engine::Vec3 p = z->transform().position();
            EXPECT_GE(p.x, 10 - 1e-3);
            EXPECT_LE(p.x, 30 + 1e-3);
            EXPECT_GE(p.y, -4 - 1e-3);
            EXPECT_LE(p.y, 4 + 1e-3);
        }
    }
    EXPECT_EQ(w.engine.FindAll<ZombieController>().size(), 4u);
}

// A zombie's roam is shorter than an animal's: at most 10 up or down a walk, 1.5 to 3 s of rest.
TEST_F(ZombieTest, WalksAtMostTenUpOrDownAndRestsOneAndAHalfToThreeSeconds) {
    Zone(true, 20, -60, 20, 60);  // one column, tall: every walk is straight up or down
    ZombieController& z = *w.engine.FindAll<ZombieController>().back();
    const double frame = 1 / 60.0;
    float lastY = z.transform().position().y, longestWalk = 0;
    double shortestRest = 99, longestRest = 0;
    for (int walk = 0; walk < 12; ++walk) {
        // A pending kRandomPointMove means the zombie has arrived and is resting, so this loop
        // waits out the walk and the later one the rest. Both are bounded, at 20 s and 10 s of
        // frames.
        for (int i = 0; i < 20 * 60 && !z.IsInvoking(ZombieController::kRandomPointMove); ++i) w.RunFrames(1);
        ASSERT_TRUE(z.IsInvoking(ZombieController::kRandomPointMove));
        const float y = z.transform().position().y;
        EXPECT_LE(std::fabs(y - lastY), 10 + 1e-3);
        longestWalk = std::max(longestWalk, std::fabs(y - lastY));
        lastY = y;
        const double arrived = w.engine.time().time;
        for (int i = 0; i < 10 * 60 && z.IsInvoking(ZombieController::kRandomPointMove); ++i) w.RunFrames(1);
        const double rest = w.engine.time().time - arrived;
        shortestRest = std::min(shortestRest, rest);
        longestRest = std::max(longestRest, rest);
    }
    // A zombie that never moved would pass the upper limit of 10, so some real walk is required
    // too.
    EXPECT_GT(longestWalk, 2);
    // Rests are measured in whole frames, hence the slack of a frame or two.
    EXPECT_GE(shortestRest, 1.5 - frame);
    EXPECT_LE(longestRest, 3 + 2 * frame);
    EXPECT_GT(longestRest - shortestRest, 0.1);  // drawn, not fixed
}

TEST_F(ZombieTest, HitPointsGoOneOrThreeAHitWhateverTheBladeLevels) {
    GameManager::levelUpgradeBlade = {3, 5, 5, 5};
    for (bool maxCap : {false, true}) {
        SCOPED_TRACE(maxCap);
        ZombieController& z = At(false);
        // Of 5 hit points, one a hit takes five hits; three a hit leaves 2 after the first and
        // kills on the second.
        EXPECT_EQ(PassesToKill(z, maxCap), maxCap ? 2 : 5);
        w.RunSeconds(12);  // the death, then the 10 s away
        ASSERT_FALSE(z.isDeath);
        EXPECT_FLOAT_EQ(z.crrHp, 5);
        EXPECT_EQ(PassesToKill(z, maxCap), maxCap ? 2 : 5);
        w.engine.DestroyImmediate(&z.gameObject());
    }
}

TEST_F(ZombieTest, AGoldZombiePaysFiveTimesItsDropAsThePiecesLandAndComesBackWhereItFell) {
    Zone(false, 20, -2, 40, 2);
    ZombieController& z = *w.engine.FindAll<ZombieController>().front();
    w.RunSeconds(1);
    int coins = GameManager::totalCoin;
    GameManager::tutorial = 0;
    z.Thuhoach(player().transform(), false);
    EXPECT_EQ(z.skeletonZombie->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(GameManager::tutorial, 0);  // a zombie is no harvest for the tutorial
    z.ThuhoachNow(player().transform());
    w.RunSeconds(0.1);
    ASSERT_TRUE(z.isDeath);
    EXPECT_TRUE(Anim(z) == "Die1" || Anim(z) == "Die2");
    EXPECT_EQ(Pieces(), 5u);
    // Dying, it still takes hits, which only flash it.
    EXPECT_TRUE(z.boxCollider->enabled());
    z.ThuhoachNow(player().transform());
    w.RunSeconds(0.1);
    EXPECT_EQ(Pieces(), 5u);
    engine::Vec2 fell = z.transform().position().xy();

    // The pieces hop out, rest, then jump into the player; each pays as it lands.
    w.RunSeconds(0.9);
    // About 1.1 s after the kill nothing has been paid; 1.5 s later all five pieces have landed at
    // 4 coins each, 20 in all.
    EXPECT_EQ(GameManager::totalCoin, coins);
    w.RunSeconds(1.5);
    EXPECT_EQ(Pieces(), 0u);
    EXPECT_EQ(GameManager::totalCoin, coins + 5 * 4);
    EXPECT_EQ(GameManager::totalPointFruit, 0);
    EXPECT_EQ(screen->Count("CheckBoosterDrop"), 0);
    // The death has played out: gone from sight and from the blades, and still where it fell.
    EXPECT_FLOAT_EQ(z.skeletonZombie->color().a, 0);
    EXPECT_FALSE(z.boxCollider->enabled());
    EXPECT_EQ(z.transform().position().xy(), fell);

    // Stops at the first frame it is alive again, before it can walk off, so the position can be
    // held to within 0.1 of where it fell.
    for (int i = 0; i < 12 * 60 && z.isDeath; ++i) w.RunFrames(1);
    ASSERT_FALSE(z.isDeath);
    EXPECT_LT((z.transform().position().xy() - fell).Length(), 0.1f);
    EXPECT_FLOAT_EQ(z.skeletonZombie->color().a, 1);
    EXPECT_TRUE(z.boxCollider->enabled());
    EXPECT_FLOAT_EQ(z.crrHp, 5);
    EXPECT_EQ(Anim(z), "Move");
}

TEST_F(ZombieTest, AGemZombiesGemsAreThePlayersBeforeTheOfferOpens) {
    // Past the first cut, before which no offer opens.
    GameManager::tutorial = TutorialStep::kDeliverQuest;
    ZombieController& z = At(true);
    int gems = GameManager::totalGem;
    std::vector<int> gemsAtOffer;
    // Records the gem total at each opening, so the last check proves both that the gems were
    // credited first and that there was just one opening.
    screen->onOpen = [&](const std::string&) { gemsAtOffer.push_back(GameManager::totalGem); };
    z.ThuhoachNow(player().transform());
    w.RunSeconds(0.1);
    // One piece carries the whole gemDrop, whereas each of the five gold pieces pays a full
    // goldDrop.
    EXPECT_EQ(Pieces(), 1u);
    w.RunSeconds(2);
    EXPECT_EQ(GameManager::totalGem, gems + 5);
    ASSERT_EQ(screen->Made<SystemWatchGem>().size(), 1u);
    EXPECT_EQ(screen->Made<SystemWatchGem>()[0]->baseGem, 5);
    EXPECT_EQ(gemsAtOffer, std::vector<int>{gems + 5});
}

TEST_F(ZombieTest, ABossDoesNotPutZombiesAway) {
    ZombieController& z = At(false);
    auto* figure = z.skeletonZombie.Get();
    // The boss stays announced until the last line, so the death and the return both happen in its
    // presence.
    Observer::Instance().Notify(TopicName::bossAppear, std::any{});
    EXPECT_TRUE(z.boxCollider->enabled());
    EXPECT_EQ(figure->sortingLayer, "Platform");
    EXPECT_EQ(figure->sortingOrder, 6);
    z.ThuhoachNow(player().transform());
    w.RunSeconds(12);
    EXPECT_TRUE(z.boxCollider->enabled());
    Observer::Instance().Notify(TopicName::onDestroyBoss);
}

TEST_F(ZombieTest, MoneyStillFlyingWhenTheSceneEndsIsPaid) {
    ZombieController& z = At(false);
    int coins = GameManager::totalCoin;
    z.ThuhoachNow(player().transform());
    // The pieces are still unpaid here, as the gold test finds no coins even at 1.1 s, so the 20
    // coins must come from ending the scene.
    w.RunSeconds(0.8);
    w.engine.DestroyImmediate(root);
    w.RunFrames(1);
    EXPECT_EQ(GameManager::totalCoin, coins + 20);
    EXPECT_EQ(HandOverLedger::PendingCount(), 0u);
}
