/*
 * Exercises the two advert offers, first as panels on a recording screen and then inside the
 * loaded gameplay scene. They pay differently: a gem offer comes after its gems are already in the
 * total and adds only the difference to the multiple, while a boss offer has paid nothing yet and
 * pays the whole sum when declined or watched. The tests drive the buttons, control when and how
 * the advert ends, and read the totals in GameManager. Between them they pin down that a reward is
 * paid once, and what happens when the panel is gone before the advert ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/offers/OffersTuning.h"
#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/ui/TriggerUI.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/shop/PanelFixture.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using namespace game;
using GM = GameManager;
using testing_world::Press;

namespace {
class Offers : public testing_world::PanelFixture {
  protected:
    // As the player is handed a gem zombie's gems and then the offer.
    SystemWatchGem* OpenGem(int gems, int multiplier = 3) {
        // The base gems go into the total first, because the offer only tops them up: 5 gems at x3
        // add 10 more, giving 15.
        GM::totalGem += gems;
        engine::GameObject* o = w.engine.Instantiate(SystemWatchGem::kPath, nullptr);
        auto* p = o->GetComponent<SystemWatchGem>();
        p->amount = multiplier;
        p->SetParam(screen);
        p->SetBaseGem(gems);
        w.RunFrames(1);
        return p;
    }
    // Here radius carries the multiplier. Unlike OpenGem, nothing is added to the totals, since
    // the panel itself pays the base reward or its multiple.
    SystemWatchReward* OpenBoss(RewardInfo info, int multiplier = 2) {
        engine::GameObject* o = w.engine.Instantiate(SystemWatchReward::kPath, nullptr);
        auto* p = o->GetComponent<SystemWatchReward>();
        p->radius = multiplier;
        p->SetParam(screen);
        p->SetReward(info);
        w.RunFrames(1);
        return p;
    }
    // Runs half a second before looking, to let the panel slide away, so each call also moves the
    // world's time on.
    template <class T>
    bool Gone() {
        w.RunSeconds(0.5);
        return w.engine.FindFirst<T>() == nullptr;
    }
};
}  // namespace

TEST_F(Offers, WatchingRaisesAGemZombiesGemsToTheMultiple) {
    SystemWatchGem* offer = OpenGem(5);
    EXPECT_EQ(GM::totalGem, 5);
    EXPECT_EQ(offer->textBeforeAfter[0]->text, "x5");
    EXPECT_EQ(offer->textBeforeAfter[1]->text, "x15");
    EXPECT_EQ(offer->textGem->text, "Watch x3");
    EXPECT_EQ(screen->Count("TriggerUIShowNoBlade"), 1);
    // Enough time for the slide in to finish; 260 is the panel's resting height.
    w.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(offer->rectTrans->anchoredPosition.y, 260);

    ASSERT_TRUE(Press(*offer, "Watch"));
    // The advert closes at once here, so the bonus is already in the total when Press returns.
    EXPECT_EQ(GM::totalGem, 15);
    EXPECT_TRUE(Gone<SystemWatchGem>());
    EXPECT_EQ(screen->Count("TriggerBackCameraFollow"), 1);
    EXPECT_EQ(screen->Count("TriggerHide"), 1);
    // Read again after the panel has gone, to show that closing adds no second bonus.
    EXPECT_EQ(GM::totalGem, 15);
}

TEST_F(Offers, TheBonusArrivesWhenTheAdvertEndsAfterThePanelIsGone) {
    // The advert now stays open until FinishShowing, which lets the panel disappear first.
    ads->closeAtOnce = false;
    SystemWatchGem* offer = OpenGem(5);
    ASSERT_TRUE(Press(*offer, "Watch"));
    ASSERT_TRUE(Gone<SystemWatchGem>());
    // Still just the base gems: the press alone earns nothing.
    EXPECT_EQ(GM::totalGem, 5);
    ads->FinishShowing();
    EXPECT_EQ(GM::totalGem, 15);
    EXPECT_EQ(GM::totalWatchAds, 1);
}

// One total runs through all four offers, each adding its base gems: 5 after the close, 10 after
// the skip, 15 with no advert ready, then 19 plus a bonus of 8.
TEST_F(Offers, NoBonusWithoutAWatchedAdvert) {
    // Closed instead.
    SystemWatchGem* offer = OpenGem(5);
    ASSERT_TRUE(Press(*offer, "Close"));
    ASSERT_TRUE(Gone<SystemWatchGem>());
    EXPECT_EQ(GM::totalGem, 5);

    // Skipped before its end.
    ads->ScriptShows({engine::ScriptedAdvertService::ShowOutcome::Skipped});
    offer = OpenGem(5);
    ASSERT_TRUE(Press(*offer, "Watch"));
    ASSERT_TRUE(Gone<SystemWatchGem>());
    EXPECT_EQ(GM::totalGem, 10);

    // No advert ready: the button still closes the panel and adds nothing; the next offer watched
    // pays its own bonus, once.
    ads->SetReady(engine::AdFormat::Rewarded, false);
    offer = OpenGem(5);
    ASSERT_TRUE(Press(*offer, "Watch"));
    // The one call is from the skipped advert; with none ready, the press asks for no show.
    EXPECT_EQ(ads->CountCalls("ShowRewarded"), 1);
    ASSERT_TRUE(Gone<SystemWatchGem>());
    EXPECT_EQ(GM::totalGem, 15);
    ads->SetReady(engine::AdFormat::Rewarded, true);
    offer = OpenGem(4);
    ASSERT_TRUE(Press(*offer, "Watch"));
    ASSERT_TRUE(Gone<SystemWatchGem>());
    // Comes to 27. A bonus of 10 left over from the unready offer would make it 37.
    EXPECT_EQ(GM::totalGem, 15 + 4 + 8);
}

TEST_F(Offers, TheBossRewardIsPaidOnceDeclinedOrDoubled) {
    SystemWatchReward* offer = OpenBoss({TypeReward::Coin, 200, 0});
    EXPECT_EQ(offer->textBefore->text, "x200");
    EXPECT_EQ(offer->textAfter->text, "x400");
    EXPECT_EQ(offer->textEvolve->text, "Watch x2");
    // Declining names what it pays: the base reward.
    EXPECT_EQ(offer->txtLoseIt->text, "Take 200");
    EXPECT_EQ(offer->title->text, "Reward bonus");
    EXPECT_EQ(offer->rewardImageLeft->sprite, offer->spriteCoin);
    ASSERT_TRUE(Press(*offer, "LoseIt"));
    // A second tap while the panel slides away pays nothing more.
    offer->OnclickClose();
    EXPECT_FALSE(offer->btnWatchAds->interactable());
    EXPECT_TRUE(Gone<SystemWatchReward>());
    EXPECT_EQ(GM::totalCoin, 200);

    // Cleared so that the 400 below is the doubled reward alone, not added to the 200 already
    // paid.
    GM::totalCoin = 0;
    offer = OpenBoss({TypeReward::Coin, 200, 0});
    ASSERT_TRUE(Press(*offer, "Watch"));
    // The second press must find a button that no longer responds.
    EXPECT_FALSE(Press(*offer, "Watch"));
    offer->OnclickClose();
    EXPECT_TRUE(Gone<SystemWatchReward>());
    EXPECT_EQ(GM::totalCoin, 400);

    offer = OpenBoss({TypeReward::Gem, 30, 0}, 3);
    EXPECT_EQ(offer->rewardImageRight->sprite, offer->spriteGem);
    EXPECT_EQ(offer->txtLoseIt->text, "Take 30");
    ASSERT_TRUE(Press(*offer, "Watch"));
    // The full 30 x 3, not just the 60 above the base, because a boss reward is not in the total
    // beforehand. The coins stay at 400 from the offer before.
    EXPECT_EQ(GM::totalGem, 90);
    EXPECT_EQ(GM::totalCoin, 400);
}

TEST_F(Offers, ABossRewardOfAnotherKindKeepsTheTemplatesIconsAndPaysNothing) {
    // The value 7 is neither Coin nor Gem, so no icon is chosen and no total is touched, yet the
    // decline button still works.
    SystemWatchReward* offer = OpenBoss({static_cast<TypeReward>(7), 200, 0});
    std::string icon = offer->rewardImageLeft->sprite;
    EXPECT_NE(icon, offer->spriteCoin);
    EXPECT_NE(icon, offer->spriteGem);
    ASSERT_TRUE(Press(*offer, "LoseIt"));
    EXPECT_EQ(GM::totalCoin, 0);
    EXPECT_EQ(GM::totalGem, 0);
}

// The opposite of the gem offer: once the boss panel is destroyed, the advert's end pays no
// reward, though it still counts as a watched advert.
TEST_F(Offers, ABossAdvertEndingAfterThePanelIsGonePaysNothingMore) {
    ads->closeAtOnce = false;
    SystemWatchReward* offer = OpenBoss({TypeReward::Coin, 200, 0});
    ASSERT_TRUE(Press(*offer, "Watch"));
    w.engine.Destroy(&offer->gameObject());
    w.RunFrames(1);
    ads->FinishShowing();
    EXPECT_EQ(GM::totalCoin, 0);
    EXPECT_EQ(GM::totalWatchAds, 1);
}

TEST(OffersTuningTest, MultipliersComeFromTheDesignersFile) {
    engine::test::TempDir dir;
    dir.Write("offers.json", R"({"gemMultiplier": 4, "bossMultiplier": 7})");
    OffersTuning t = OffersTuning::LoadFrom(dir.Path());
    EXPECT_EQ(t.gemMultiplier, 4);
    EXPECT_EQ(t.bossMultiplier, 7);
    // A multiplier of 1 is refused, as it would add nothing: 5 gems would stay 5. The boss value
    // of 2 is valid, so the error must name gemMultiplier.
    dir.Write("offers.json", R"({"gemMultiplier": 1, "bossMultiplier": 2})");
    std::string e = testing_world::DataErrorOf([&] { OffersTuning::LoadFrom(dir.Path()); });
    EXPECT_NE(e.find("offers.json"), std::string::npos) << e;
    EXPECT_NE(e.find("gemMultiplier"), std::string::npos) << e;
}

namespace {
class OffersScene : public testing_world::GameplaySceneFixture {};
}  // namespace

TEST_F(OffersScene, AGemZombiesQuestionOpensTheOfferOnTheScreenAndItsBonusOutlivesIt) {
    Load();
    auto* player = GameplayContext::CurrentPlayer();
    ASSERT_NE(player, nullptr);
    ads->closeAtOnce = false;
    // Set by hand as gems already handed over; ShowQuestionAds takes the same 5 as its base and
    // must not add them again, or the final total would be 5 too high.
    GM::totalGem = 5;
    // Past the first cut, before which no offer opens.
    GM::tutorial = TutorialStep::kDeliverQuest;
    player->ShowQuestionAds(5);
    w.RunSeconds(0.6);
    SystemWatchGem* offer = w.engine.FindFirst<SystemWatchGem>();
    ASSERT_NE(offer, nullptr);
    // Worked out from the loaded tuning, so changing the shipped multiplier does not break the
    // test.
    EXPECT_EQ(offer->textBeforeAfter[1]->text,
              std::string("x").append(std::to_string(5 * Tuning<OffersTuning>().gemMultiplier)));
    ASSERT_TRUE(Press(*offer, "Watch"));
    w.RunSeconds(0.5);
    ASSERT_EQ(w.engine.FindFirst<SystemWatchGem>(), nullptr);
    // The field is back while the advert still plays.
    EXPECT_TRUE(UIGame::Instance()->triggerUI->joytickObject->activeSelf());
    ads->FinishShowing();
    EXPECT_EQ(GM::totalGem, 5 * Tuning<OffersTuning>().gemMultiplier);
}

TEST_F(OffersScene, ABossRewardDeclinedOnTheScreenPaysItOnce) {
    Load();
    // Goes through the gameplay screen instead of building the panel directly, so the screen's own
    // way of opening it is covered too.
    UIGame::Instance()->ShowUIWatchBonusRewardKillBoss({TypeReward::Coin, 200, 0});
    w.RunSeconds(0.6);
    SystemWatchReward* offer = w.engine.FindFirst<SystemWatchReward>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(offer->rectTrans->anchoredPosition.y, 260);
    ASSERT_TRUE(Press(*offer, "LoseIt"));
    w.RunSeconds(0.5);
    EXPECT_EQ(w.engine.FindFirst<SystemWatchReward>(), nullptr);
    // Exactly 200, read after the panel has gone: the base reward, paid once.
    EXPECT_EQ(GM::totalCoin, 200);
}
