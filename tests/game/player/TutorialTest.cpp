#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/delivery/SystemDelivery.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/QuestStage.h"
#include "game/harvest/FruitGenerator.h"
#include "game/offers/SystemWatchGem.h"
#include "game/player/ArrowDirection.h"
#include "game/player/CameraFollow.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialChat.h"
#include "game/player/TutorialStep.h"
#include "game/ui/GameplayPanel.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;

namespace {
// A new save's first stage, with its map, the shipped tables and texts and the real screen.
class TutorialTest : public ::testing::Test {
  protected:
    TutorialTest() {
        testing_world::PrepareGameplayScreen(w);
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
    }
    ~TutorialTest() override { DataGame::ClearTables(); }

    GameplayContext& context() { return *GameplayContext::Current(); }
    PlayerController& player() { return *context().player.Get(); }
    ArrowDirection& arrow() { return *player().arrowDirection.Get(); }
    TutorialChat* bubble() {
        auto* chat = player().chatTutorial.Get();
        return chat && chat->activeSelf() ? chat->GetComponent<TutorialChat>() : nullptr;
    }
    std::string Said() { return bubble() ? bubble()->textChat->text : std::string("(no bubble)"); }
    std::string Text(const char* term) { return w.engine.GetService<engine::Localization>()->GetText(term); }

    // Puts the farmer somewhere, as a walk would, and lets what he touches answer.
    void StandAt(engine::Vec3 at) {
        player().transform().SetPosition(at);
        w.RunFrames(3);
    }
    // Out of every area, then in the one at `at`, past the sell area's guard.
    void Visit(engine::Vec3 at) {
        StandAt(context().spawn->position());
        w.RunSeconds(PlayerController::kTriggerGuardSeconds + 0.1);
        StandAt(at);
    }
    engine::Vec3 SellArea() { return context().arrowSell->position() + engine::Vec3{0, 2.5f, 0}; }
    engine::Vec3 Board() { return context().board->transform().position(); }
    FruitGenerator* FieldOfSlot(int slot) {
        for (FruitGenerator* f : w.engine.FindAll<FruitGenerator>())
            if (f->fruitId == slot) return f;
        return nullptr;
    }
    // A load that fills the storage, as cut.
    void Carry(int wheat, int corn) {
        GM::totalFruit = {wheat, corn, 0};
        GM::totalPointFruit = 2 * (wheat + corn);
        player().SetSlideBar();
        w.RunFrames(1);
    }

    testing_world::TestWorld w;
};

// The arrow stands over its target in the free part of the view, or on that part's edge on the way
// to a target beyond it.
testing::AssertionResult InViewOrAtEdge(const ArrowDirection& arrow) {
    if (!arrow.gameObject().activeInHierarchy()) return testing::AssertionFailure() << "the arrow is hidden";
    engine::Transform* target = arrow.Target();
    engine::Rect frame;
    engine::Vec2 eye;
    if (!target || !arrow.Frame(frame, eye)) return testing::AssertionFailure() << "no target or no view";
    engine::Vec2 at = target->position().xy(), tip = arrow.transform().position().xy();
    if (frame.Contains(at))
        return (tip - at).Length() < 1e-3 ? testing::AssertionSuccess()
                                          : testing::AssertionFailure() << "the target is in view, the arrow not on it";
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    bool edge = near(tip.x, frame.x) || near(tip.x, frame.xMax()) || near(tip.y, frame.y) || near(tip.y, frame.yMax());
    engine::Vec2 way = (at - eye).Normalized(), along = (tip - eye).Normalized();
    if (!edge || !frame.Contains(tip) || along.x * way.x + along.y * way.y < 0.999f)
        return testing::AssertionFailure() << "the target is out of view and the arrow at (" << tip.x << ", " << tip.y
                                           << "), not at the edge on the way to it";
    return testing::AssertionSuccess();
}

// What the first delivery leaves decides what the sale step asks for first: a sale of the rest, or a
// harvest of the crop the board still wants the most.
struct FirstLoad {
    int wheat, corn;
    bool rest;
    int fieldSlot;  // the field the arrow sends the player back to when nothing is left
    const char* name;
};

TEST_F(TutorialTest, ANewSaveIsGuidedToTheFieldTheBoardAndASale) {
    const FirstLoad loads[] = {{50, 0, false, 1, "all wheat, all taken"},
                               {30, 20, false, 0, "a mix, all taken"},
                               {0, 50, true, -1, "corn beyond its row"}};
    for (const FirstLoad& load : loads) {
        SCOPED_TRACE(load.name);
        GM::ResetToDefaults();
        w.engine.LoadSceneNow("GamePlay");
        w.RunFrames(2);
        // The start: the first screen shows the field, the arrow over it; the camera then comes to the
        // farmer, whose bubble asks for a harvest and keeps out of the way up there.
        auto* camera = engine::Camera::Main(w.engine);
        EXPECT_TRUE(camera->ViewRect().Contains(context().arrowHarvest->position().xy()));
        EXPECT_TRUE(arrow().overTarget());
        w.RunSeconds(CameraFollow::kPreviewSeconds + 2);
        EXPECT_FALSE(context().camera->previewing());
        EXPECT_TRUE(camera->ViewRect().Contains(player().transform().position().xy()));
        EXPECT_EQ(GM::tutorial, TutorialStep::kHarvest);
        EXPECT_EQ(Said(), Text("Notification/Tutorial_Harvest"));
        EXPECT_EQ(arrow().Target(), context().arrowHarvest.Get());
        EXPECT_TRUE(InViewOrAtEdge(arrow()));
        ASSERT_GT(arrow().Target()->position().y - player().transform().position().y, TutorialChat::kFlipRise);
        EXPECT_TRUE(bubble() && bubble()->below());

        // The first cut ends the first step.
        StandAt(context().arrowHarvest->position());
        w.RunSeconds(1);
        EXPECT_EQ(GM::tutorial, TutorialStep::kDeliverQuest);
        StandAt(context().spawn->position());
        w.RunSeconds(2);
        Carry(load.wheat, load.corn);
        ASSERT_TRUE(player().isFull);
        EXPECT_EQ(Said(), Text("Notification/Tutorial_DeliveryQuest"));
        EXPECT_EQ(arrow().Target(), context().arrowQuest.Get());
        EXPECT_TRUE(InViewOrAtEdge(arrow()));

        StandAt(Board());
        ASSERT_EQ(GM::tutorial, TutorialStep::kSell);
        EXPECT_EQ(GM::totalFruit[0] + GM::totalFruit[1] > 0, load.rest);
        if (!load.rest) {
            // Nothing to sell: back to the field of the row wanting the most, its crop in the bubble.
            EXPECT_EQ(Said(), Text("Notification/Tutorial_HarvestAgain"));
            EXPECT_EQ(arrow().place, TutorialStep::kArrowField);
            FruitGenerator* field = FieldOfSlot(load.fieldSlot);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(arrow().Target()->parent(), &field->transform());
            ASSERT_TRUE(bubble()->icon->gameObject().activeSelf());
            EXPECT_NE(bubble()->icon->sprite.str().find(DataGame::PriceOf(player().idFruit[load.fieldSlot])->name),
                      std::string::npos);
            EXPECT_TRUE(InViewOrAtEdge(arrow()));
            // The stall has nothing to buy yet: the step waits.
            Visit(SellArea());
            EXPECT_EQ(GM::tutorial, TutorialStep::kSell);
            EXPECT_EQ(arrow().place, TutorialStep::kArrowField);
            // Something cut: now the sale.
            StandAt(context().spawn->position());
            GM::totalFruit = {0, 2, 0};
            GM::totalPointFruit = 4;
            w.RunFrames(1);
            EXPECT_EQ(Said(), Text("Notification/Tutorial_SellHarvest"));
            EXPECT_FALSE(bubble()->icon->gameObject().activeSelf());
        } else {
            EXPECT_EQ(Said(), Text("Notification/Tutorial_DeliveryShop"));
        }
        EXPECT_EQ(arrow().Target(), context().arrowSell.Get());
        EXPECT_TRUE(InViewOrAtEdge(arrow()));
        int coins = GM::totalCoin;
        Visit(SellArea());
        w.RunSeconds(2);
        EXPECT_GT(GM::totalCoin, coins);
        EXPECT_EQ(GM::tutorial, TutorialStep::kDone);
        EXPECT_EQ(bubble(), nullptr);
        EXPECT_FALSE(arrow().gameObject().activeSelf());
    }
}

// A save left in the sale step with nothing carried, and every row delivered meanwhile: there is
// nothing left to ask for, and the arrow goes to the open exit.
TEST_F(TutorialTest, TheSaleStepWithEveryRowDeliveredAndNothingCarriedEndsAtTheExit) {
    GM::tutorial = TutorialStep::kSell;
    const auto& rows = DataGame::QuestsOfStage(0);
    for (size_t i = 0; i < rows.size(); ++i) GM::numberQuest[i] = rows[i].amountRequired;
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    EXPECT_EQ(GM::tutorial, TutorialStep::kDone);
    EXPECT_TRUE(context().exit->activeSelf());
    EXPECT_EQ(arrow().Target(), context().arrowMap.Get());
    EXPECT_TRUE(InViewOrAtEdge(arrow()));
}

// The bubble stands on the side away from where the arrow points; where it still covers the rows it
// asks the player to cut, it fades.
TEST_F(TutorialTest, TheBubbleKeepsOffTheWayAndFadesOverTheRowsItAsksToCut) {
    GM::tutorial = TutorialStep::kSell;
    GM::numberQuest = {60, 0, 0};
    w.engine.LoadSceneNow("GamePlay");
    w.RunFrames(2);
    ASSERT_EQ(Said(), Text("Notification/Tutorial_HarvestAgain"));
    engine::Vec3 middle = arrow().Target()->position();
    // From above the field, the bubble hangs over his head.
    StandAt(middle + engine::Vec3{0, 4, 0});
    EXPECT_FALSE(bubble()->below());
    EXPECT_EQ(bubble()->back->color.a, 1);
    // Walked down into the bed, it stays there (the field is not far enough above) and fades over
    // the rows behind him.
    StandAt(middle - engine::Vec3{0, 1, 0});
    EXPECT_FALSE(bubble()->below());
    EXPECT_EQ(bubble()->back->color.a, TutorialChat::kFadedAlpha);
    EXPECT_EQ(bubble()->textChat->color.a, TutorialChat::kFadedAlpha);
    // From below, it hangs under his feet, clear of the bed.
    StandAt(middle - engine::Vec3{0, 8, 0});
    EXPECT_TRUE(bubble()->below());
    EXPECT_EQ(bubble()->back->color.a, 1);
}

// Nothing opens by itself before the first cut: not the farmers' hiring (they wait for the tutorial's
// end), not a gem zombie's offer, not the daily reward.
TEST_F(TutorialTest, NothingOpensByItselfBeforeTheFirstHarvest) {
    auto panels = [&] { return w.engine.FindAll<GameplayPanel>().size(); };
    EXPECT_EQ(panels(), 0u);
    FarmerShop* seller = w.engine.FindFirst<FarmerShop>();
    FarmerQuest* courier = w.engine.FindFirst<FarmerQuest>();
    ASSERT_TRUE(seller && courier);
    Visit(seller->transform().position());
    Visit(courier->transform().position());
    EXPECT_EQ(panels(), 0u);
    player().ShowQuestionAds(5);
    w.RunSeconds(60);
    EXPECT_EQ(panels(), 0u);
    // After the first cut an offer opens again; the farmers still wait for the sale.
    player().EndTutorialThuHoach();
    player().ShowQuestionAds(5);
    w.RunSeconds(1);
    EXPECT_EQ(w.engine.FindAll<SystemWatchGem>().size(), 1u);
    Visit(seller->transform().position());
    EXPECT_TRUE(w.engine.FindAll<SystemDelivery>().empty());
}
}  // namespace
