/*
 * Drives the offer panels through their button handlers and checks what each way of paying does:
 * the free first use, gems, a rewarded video, or closing. Open places a box and shows its panel, a
 * test then calls the handlers, and ExpectClosed waits for the panel to leave. Results are read
 * from the game state, the box handle, the scripted adverts and the recorded analytics events. A
 * boost that is granted uses up its box; a refused or closed offer leaves it lying.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boost/BoostTemplates.h"
#include "game/boost/SystemBooster.h"
#include "game/boost/SystemSkinBooster.h"
#include "game/harvest/BladeController.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/ui/TriggerUI.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/boost/BoostFixture.h"

using namespace game;
using boost_test::BoostScene;
using boost_test::GM;

namespace {

// Opens offers directly through UIGameplay instead of by walking the farmer onto a box. A scene
// must have been loaded before Open is called, since it needs the current player and the UI
// instance.
class BoosterOffers : public BoostScene {
  protected:
    // A box of `id` lying away from the farmer, and its offer opened as the farmer's touch opens it.
    template <class Panel>
    Panel* Open(int id, bool skin = false) {
        // Drops the events of earlier offers, so a test can compare the whole list with what this
        // one reported.
        analytics->events.clear();
        // Far enough away that the farmer does not touch the box and open an offer of his own
        // accord.
        engine::Vec3 at = GameplayContext::CurrentPlayer()->transform().position() + engine::Vec3{20, 20, 0};
        // An id with no box of its own borrows box 0, while the panel below still receives the id
        // as given. That lets a test open an offer for id 3.
        box = w.engine.Instantiate(skin ? BoostTemplates::SkinBoxPath(id < 0 || id > 1 ? 0 : id)
                                        : BoostTemplates::BoxPath(id < 0 || id > 2 ? 0 : id),
                                   at, 0);
        if (skin)
            UIGame::Instance()->ShowUISkinBooster(id, box.Get());
        else
            UIGame::Instance()->ShowUIBooster(id, box.Get());
        // Gives the panel time to slide in, so its resting position can be checked.
        w.RunSeconds(0.6);
        return w.engine.FindFirst<Panel>();
    }
    // Button 0 belongs to the paid offer, button 1 to the free first use.
    bool Shown(SystemBooster* p, int i) { return p->buttonAll[i]->activeSelf(); }
    // The panel has slid away and gone, and the screen is back to play.
    void ExpectClosed() {
        w.RunSeconds(0.3);
        EXPECT_EQ(w.engine.FindFirst<BoosterOffer>(), nullptr);
        EXPECT_TRUE(UIGame::Instance()->triggerUI->joytickObject->activeSelf());
    }

    // Turns false once the box is destroyed, which is how the tests tell a box that was taken from
    // one left on the field.
    engine::Handle<engine::GameObject> box;
};

}  // namespace

// A zero in firstTimeBooster means the free use of that id is still there. Using box 0 turns {0,
// 0, 0} into {1, 0, 0}, and the second offer for the same id then shows the paid button.
TEST_F(BoosterOffers, TheFreeFirstUseIsSpentOnceThenTheOfferAsksForAVideoOrGems) {
    Load();
    auto* p = Open<SystemBooster>(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->rectTrans->anchoredPosition.y, SlidePanel::kShortY);
    EXPECT_FALSE(UIGame::Instance()->triggerUI->joytickObject->activeSelf());
    EXPECT_EQ(p->textBooster->text, "Unlimited storage for a while!");
    EXPECT_EQ(p->imageBooster->sprite, BoostTemplates::BoxArt(0));
    EXPECT_TRUE(Shown(p, 1));
    EXPECT_FALSE(Shown(p, 0));
    p->OnclickUse();
    EXPECT_TRUE(GameplayContext::CurrentPlayer()->isInfinite);
    EXPECT_EQ(GM::firstTimeBooster, (std::vector<int>{1, 0, 0}));
    ExpectClosed();
    EXPECT_FALSE(box);
    // The free use is reported with the same click event as a video, although no advert was shown.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"show_offer_booster booster_id=0", "click_video_booster booster_id=0"}));

    p = Open<SystemBooster>(0);
    EXPECT_TRUE(Shown(p, 0));
    EXPECT_FALSE(Shown(p, 1));
    EXPECT_EQ(p->textPriceGem->text, std::to_string(p->priceGem));
    // The free use is not there to take twice.
    p->OnclickUse();
    // Longer than the 0.3 s a closing panel needs to go, so a panel still present was never
    // closed.
    w.RunSeconds(0.5);
    EXPECT_NE(w.engine.FindFirst<SystemBooster>(), nullptr);
    EXPECT_TRUE(box);
}

TEST_F(BoosterOffers, GemsBuyTheBoostWhenThereAreEnoughAndOnlyOnce) {
    // Marks the free uses as spent, so the offer opens with its paid buttons.
    GM::firstTimeBooster = {1, 1, 1};
    Load();
    auto* p = Open<SystemBooster>(2);
    // One gem short of the price: the tap must take nothing, grant nothing and leave the panel
    // open.
    GM::totalGem = p->priceGem - 1;
    p->OnclickUseGem();
    w.RunSeconds(1);
    EXPECT_EQ(GM::totalGem, p->priceGem - 1);
    ASSERT_EQ(w.engine.FindFirst<SystemBooster>(), p);
    EXPECT_FALSE(UIGame::Instance()->joytickCon->isMaxSpeed);

    // Enough for two purchases, so the second tap is not stopped by a lack of gems. Exactly one
    // price must be left.
    GM::totalGem = 2 * p->priceGem;
    p->OnclickUseGem();
    p->OnclickUseGem();  // a second tap while it slides away
    EXPECT_EQ(GM::totalGem, p->priceGem);
    EXPECT_TRUE(UIGame::Instance()->joytickCon->isMaxSpeed);
    ExpectClosed();
    // Bought with gems: the offer is reported, no video is.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"show_offer_booster booster_id=2"}));
}

TEST_F(BoosterOffers, AVideoGrantsTheBoostOfItsBoxWithItsOwnPlacement) {
    GM::firstTimeBooster = {1, 1, 1};
    Load();
    auto* p = Open<SystemBooster>(1);
    ads->SetReady(engine::AdFormat::Rewarded, false);
    p->OnclickWatchVideo();  // no advert ready: nothing happens
    EXPECT_EQ(ads->CountCalls("ShowRewarded"), 0);
    EXPECT_FALSE(UIGame::Instance()->bladeCon->isMaxCap);
    EXPECT_EQ(w.engine.FindFirst<SystemBooster>(), p);
    // The scripted advert now runs to its end within the click, so the boost is checked without
    // running a frame.
    ads->SetReady(engine::AdFormat::Rewarded, true);
    p->OnclickWatchVideo();
    ASSERT_EQ(ads->CountCalls("ShowRewarded"), 1);
    EXPECT_EQ(boost_test::LastShown(*ads), "R_Booster_Blade");
    EXPECT_TRUE(UIGame::Instance()->bladeCon->isMaxCap);
    EXPECT_TRUE(Boosts().bgBooster[1]->activeSelf());
    ExpectClosed();
    EXPECT_FALSE(box);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"show_offer_booster booster_id=1", "click_video_booster booster_id=1"}));
}

TEST_F(BoosterOffers, ClosingLeavesTheBoxAndALatePayoutGrantsNothing) {
    GM::firstTimeBooster = {1, 1, 1};
    Load();
    ads->SetReady(engine::AdFormat::Rewarded, true);
    // Keeps the advert on screen until FinishShowing, so the panel can be closed while the video
    // is still playing.
    ads->closeAtOnce = false;
    auto* p = Open<SystemBooster>(0);
    p->OnclickWatchVideo();
    ASSERT_TRUE(ads->IsShowing());
    p->OnclickClose();
    ExpectClosed();
    EXPECT_TRUE(box);
    // The reward arrives after its panel has been destroyed. The payout has to notice that and
    // grant nothing, as the player has already declined and the box is still on the field.
    ads->FinishShowing();
    w.RunFrames(1);
    EXPECT_FALSE(GameplayContext::CurrentPlayer()->isInfinite);
    EXPECT_FALSE(Boosts().bgBooster[0]->activeSelf());
}

// Ids 0 to 2 have a boost. Id 3 has none, but it is also the number of the coin boost's slot, so
// an unchecked id could start that boost by mistake; hence the look at the badges of all slots.
TEST_F(BoosterOffers, ABoosterIdWithoutABoostShowsNoAdvertAndTakesNoGems) {
    Load();
    auto* p = Open<SystemBooster>(3);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Shown(p, 0));
    // An advert is ready and gems are in hand, so a refusal can't be put down to a missing advert
    // or an empty purse.
    ads->SetReady(engine::AdFormat::Rewarded, true);
    GM::totalGem = 100;
    p->OnclickWatchVideo();
    p->OnclickUseGem();
    p->OnclickUse();
    w.RunSeconds(0.5);
    EXPECT_EQ(ads->CountCalls("ShowRewarded"), 0);
    EXPECT_EQ(GM::totalGem, 100);
    EXPECT_EQ(GM::firstTimeBooster, (std::vector<int>{0, 0, 0}));
    for (int slot = 0; slot < TimedBoosts::kSlots; ++slot) EXPECT_FALSE(Boosts().bgBooster[slot]->activeSelf());
    EXPECT_NE(w.engine.FindFirst<SystemBooster>(), nullptr);
}

TEST_F(BoosterOffers, ASkinBoxLendsItsSkinForAVideo) {
    struct Case {
        int id;
        int skin;
    };
    // Box 0 lends skin 7 and box 1 lends skin 9. The box id picks the icon, the text and the
    // analytics value, while the skin id is what the farmer wears.
    for (Case c : {Case{0, 7}, Case{1, 9}}) {
        SCOPED_TRACE("skin box " + std::to_string(c.id));
        analytics->events.clear();
        GM::key_stage = 1;
        Load();
        auto* p = Open<SystemSkinBooster>(c.id, true);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->imageSkin->sprite, BoostTemplates::SkinIcon(c.id));
        EXPECT_EQ(p->textSkin->text, c.id == 0 ? "Wear a mighty skin for a while!" : "Wear a rare skin for a while!");
        ads->SetReady(engine::AdFormat::Rewarded, true);
        p->OnclickWatchVideo();
        EXPECT_EQ(boost_test::LastShown(*ads), "R_Booster_Skin");
        JoytickController* joy = UIGame::Instance()->joytickCon.Get();
        EXPECT_TRUE(joy->isChange);
        EXPECT_EQ(joy->idSkinChange, c.skin);
        EXPECT_EQ(Boosts().imgSkin->sprite, BoostTemplates::SkinIcon(c.id));
        // The skin boost lasts timeMaxDropSkinBooster seconds; it has no entry in
        // timeUpgradeBooster, which covers slots 0 to 3.
        EXPECT_EQ(Boosts().textTimeBooster[4]->text, TimedBoosts::TimeText(Boosts().timeMaxDropSkinBooster));
        ExpectClosed();
        EXPECT_FALSE(box);
        std::string id = std::to_string(c.id);
        EXPECT_EQ(analytics->events, (std::vector<std::string>{"show_offer_skin_booster booster_skin_id=" + id,
                                                               "click_video_skin_booster booster_skin_id=" + id}));
    }
}
