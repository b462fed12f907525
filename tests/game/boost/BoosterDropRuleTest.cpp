/*
 * Drives CheckBoosterDrop by hand to pin down when a harvest drops a box, which kind it is and
 * where it lands. The tests set the two drop clocks on the loaded screen directly instead of
 * waiting for them, then call the check and count the boxes by tag. Few frames run in between, so
 * the boxes pile up on the field and can be counted together at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/boost/BoostTemplates.h"
#include "tests/game/boost/BoostFixture.h"

using namespace game;
using boost_test::BoostScene;
using boost_test::GM;

namespace {
constexpr engine::Vec3 kAt{2, 3, 0};
}

TEST_F(BoostScene, TheFirstBoxOfASaveIsAlwaysBladePowerWhateverTheDraw) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Back to zero for each seed, as in a new save; a count left at 1 would turn the next box
        // into an ordinary draw.
        GM::countTimeBooster = 0;
        Load();
        Boosts().random().Seed(seed);
        // The box is due as soon as the clock reaches the interval. The drop puts the clock back
        // to 0, so it has to be set again before each call.
        Boosts().timeDropBooster = Boosts().timeMaxDropBooster;
        UIGame::Instance()->CheckBoosterDrop(kAt);
        auto boxes = Boxes("Booster");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0]->id, 1);
        EXPECT_EQ(GM::countTimeBooster, 1);
        EXPECT_EQ(Boosts().timeDropBooster, 0);
    }
    // Later boxes offer each of the three.
    std::set<int> ids;
    // Sixty draws among three ids make it very unlikely that one is missed. The count of first
    // boxes stays at 1 throughout, since only the first box raises it.
    for (int i = 0; i < 60; ++i) {
        Boosts().timeDropBooster = Boosts().timeMaxDropBooster;
        UIGame::Instance()->CheckBoosterDrop(kAt);
    }
    for (auto* b : Boxes("Booster")) ids.insert(b->id);
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(GM::countTimeBooster, 1);
}

TEST_F(BoostScene, NothingDropsBeforeTheIntervalEvenWhenASkinBoxIsDue) {
    GM::key_stage = 2;
    Load();
    TimedBoosts& b = Boosts();
    for (int i = 0; i < 50; ++i) {
        // Half a second short of the interval. The skin clock is far past its own, yet it cannot
        // bring a box by itself: the ordinary clock decides whether anything drops at all.
        b.timeDropBooster = b.timeMaxDropBooster - 0.5f;
        b.timeSkinBooster = 10000;
        UIGame::Instance()->CheckBoosterDrop(kAt);
    }
    EXPECT_TRUE(Boxes("Booster").empty());
    EXPECT_TRUE(Boxes("BoosterSkin").empty());
    // The clocks run on by themselves, whether or not a harvest comes.
    b.timeDropBooster = 0;
    w.RunSeconds(2);
    EXPECT_NEAR(b.timeDropBooster, 2, 0.05);
}

TEST_F(BoostScene, SkinBoxesComeOnlyAfterTheFirstStageAndWhileNeitherSkinIsOwned) {
    struct Case {
        int keyStage;
        int ownedSkin;  // -1: none
        bool skinBoxes;
    };
    // Each of the first three cases blocks skin boxes for one reason alone: no stage finished,
    // skin 7 owned, skin 9 owned. These are the two skins the boxes lend, and owning either one is
    // enough.
    for (Case c : {Case{0, -1, false}, Case{1, 7, false}, Case{1, 9, false}, Case{1, -1, true}}) {
        SCOPED_TRACE("key_stage " + std::to_string(c.keyStage) + ", skin " + std::to_string(c.ownedSkin));
        GM::key_stage = c.keyStage;
        // The ownership list is rebuilt each time, so a skin owned in one case does not leak into
        // the next. Skin 0 stays owned in all of them.
        GM::levelSkin.assign(15, 0);
        GM::levelSkin[0] = 1;
        if (c.ownedSkin >= 0) GM::levelSkin[c.ownedSkin] = 1;
        Load();
        TimedBoosts& b = Boosts();
        bool skinClockReset = false;
        // Both clocks are due on every call, so the kind of box is left to the draw. Each call
        // gives exactly one box, hence 40 in total: a skin box comes in place of an ordinary one,
        // not beside it.
        for (int i = 0; i < 40; ++i) {
            b.timeDropBooster = b.timeMaxDropBooster;
            b.timeSkinBooster = b.timeMaxDropSkinBooster + 1;
            size_t before = Boxes("BoosterSkin").size();
            UIGame::Instance()->CheckBoosterDrop(kAt);
            // The skin clock is looked at only after a call that added a skin box, since an
            // ordinary box need not reset it.
            if (Boxes("BoosterSkin").size() > before) skinClockReset = skinClockReset || b.timeSkinBooster == 0;
        }
        EXPECT_EQ(!Boxes("BoosterSkin").empty(), c.skinBoxes);
        EXPECT_EQ(skinClockReset, c.skinBoxes);
        // Ordinary boxes come either way.
        EXPECT_FALSE(Boxes("Booster").empty());
        EXPECT_EQ(Boxes("Booster").size() + Boxes("BoosterSkin").size(), 40u);
        std::set<int> skinIds;
        for (auto* box : Boxes("BoosterSkin")) skinIds.insert(box->id);
        if (c.skinBoxes) {
            EXPECT_EQ(skinIds, (std::set<int>{0, 1}));
        }
    }
}

TEST_F(BoostScene, ABoxHopsOutOfTheHarvestToASpotBesideIt) {
    Load();
    for (int i = 0; i < 10; ++i) {
        Boosts().timeDropBooster = Boosts().timeMaxDropBooster;
        UIGame::Instance()->CheckBoosterDrop(kAt);
    }
    // With the harvest at (2, 3) the boxes must lie between 1 and 3 across and between 2.4 and 3.4
    // up.
    w.RunSeconds(0.45);
    for (auto* box : Boxes("Booster")) {
        engine::Vec3 p = box->transform().position();
        EXPECT_GE(p.x, kAt.x - 1);
        EXPECT_LE(p.x, kAt.x + 1);
        EXPECT_GE(p.y, kAt.y - 0.6f);
        EXPECT_LE(p.y, kAt.y + 0.4f);
    }
}
