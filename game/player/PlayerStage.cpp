#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/timing/Tweens.h"
#include "game/core/DataGame.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/core/SaveGameController.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/QuestStage.h"
#include "game/harvest/BladeController.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/ArrowDirection.h"
#include "game/player/CameraFollow.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialChat.h"
#include "game/player/TutorialStep.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/services/RateManager.h"
#include "game/ui/ImageFlicker.h"
#include "game/ui/MotionGame.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void PlayerController::WinMap() {
    // The exit is touched again while the stage celebrates; the stage is won once.
    if (isWinning_) return;
    isWinning_ = true;
    // Nothing is harvested or walked meanwhile: what the stage holds at the win is what is cleared.
    if (auto* joy = GetComponent<JoytickController>()) {
        joy->OnStopPlayer();
        joy->SetIsAllowMove(false);
    }
    if (auto* blades = bladeCon.Get()) blades->HideBlade(false);
    ShowArrow(false);
    SetActiveTutorialChat(false, TutorialStep::kChatHarvest);
    engine::Vec3 gate = transform().position();
    auto* context = GameplayContext::Current();
    if (auto* exit = context ? context->exit.Get() : nullptr) gate = exit->transform().position();
    if (auto* ui = Screen()) ui->CelebrateWin(gate, kWinGems);
    StartRoutine(WinMoment());
}

engine::Routine PlayerController::WinMoment() {
    co_await engine::Wait(kWinMomentSeconds);
    Win();
    LoadSceneGameplay();
}

void PlayerController::Win() {
    // Payments still in flight belong to the stage being left: they land before its state is cleared.
    HandOverLedger::SettleAll();
    GameManager::stage += 1;
    if (GameManager::key_stage < GameManager::stage) GameManager::key_stage = GameManager::stage;
    // Every entry, a stored tail too: what a stage counted or carried is done with.
    std::fill(GameManager::numberQuest.begin(), GameManager::numberQuest.end(), 0);
    std::fill(GameManager::totalFruit.begin(), GameManager::totalFruit.end(), 0);
    Saturating::AddTo(GameManager::totalGem, kWinGems);
    GameManager::isUnlockBridge = 0;
    GameManager::woodOpenBridge = 0;
    GameManager::totalPointFruit = 0;
    GameManager::deliverySell = 0;
    GameManager::deliveryQuest = 0;
    SaveGameController::SaveGame();
    AdsVideoController::ShowAdsFull("I_EndGame");
}

void PlayerController::LoadSceneGameplay() {
    HandOverLedger::SettleAll();
    engine().LoadScene("Loading");
}

void PlayerController::ShowTextCompleteQuest() {
    if (auto* text = RisingText(textCompleteQuest, kTextSpread))
        if (auto* motion = text->GetComponent<MotionGame>()) motion->Fly2();
}

void PlayerController::ShowTextUnlockFeature(int level) {
    if (auto* text = RisingText(textUnlockFeature, kTextSpread))
        if (auto* motion = text->GetComponent<MotionGame>()) {
            motion->Fly2();
            // Levels are stage indices; the player reads stages counted from 1, as on the board.
            motion->SetTextUnlock(level + 1);
        }
}

void PlayerController::CheckWin() {
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    // Without quest tables (before they load) there is nothing to complete.
    if (rows.empty()) return;
    for (size_t i = 0; i < GameManager::numberQuest.size(); ++i)
        if (i < rows.size() && GameManager::numberQuest[i] >= rows[i].amountRequired) ++count;
    if (count < static_cast<int>(rows.size())) return;
    if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(TutorialStep::kArrowExit);
    ShowArrow(true);
    if (auto* context = GameplayContext::Current()) {
        if (auto* exit = context->exit.Get()) exit->SetActive(true);
        if (auto* closed = context->exitClosed.Get()) closed->SetActive(false);
    }
    if (GameManager::stage == 0) RateManager::ShowPrompt();
}

void PlayerController::CheckTutorial() {
    if (GameManager::tutorial >= TutorialStep::kDone) return;
    // A game reloaded in the middle of the tutorial gets its bubble back, at the step it left.
    if (!tutorialChat.empty() && engine().templates().Has(tutorialChat)) {
        chatTutorial = engine().Instantiate(tutorialChat, &transform());
        if (auto* chat = chatTutorial.Get()) chat->transform().SetLocalPosition({0, TutorialChat::kHead, 0});
    }
    auto* arrow = arrowDirection.Get();
    switch (GameManager::tutorial) {
        case TutorialStep::kHarvest:
            if (arrow) arrow->SetTutorial(TutorialStep::kArrowField);
            ShowArrow(true);
            SetActiveTutorialChat(true, TutorialStep::kChatHarvest);
            // The first screen shows the field the arrow points at, then the camera comes to him.
            if (auto* context = GameplayContext::Current())
                if (auto* camera = context->camera.Get())
                    if (auto* field = context->arrowHarvest.Get()) camera->Preview(field->position());
            break;
        case TutorialStep::kDeliverQuest:
            // The storage check ran first and pointed the arrow at the board if the load is full.
            SetActiveTutorialChat(isFull, TutorialStep::kChatDeliverQuest);
            break;
        default:
            saleAsk_ = -1;
            GuideTutorialSale();
            break;
    }
}

bool PlayerController::CarriesProduce() {
    for (int n : GameManager::totalFruit)
        if (n > 0) return true;
    return false;
}

namespace {
// What the sale step asks for; a harvest adds one more than the slot it sends the player to.
constexpr int kAskSellRest = 0;
constexpr int kAskSell = 1;
constexpr int kAskHarvest = 2;

// The quest slot whose row still wants the most, or -1 once every row is delivered.
int NeediestRow() {
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    int best = -1, most = 0;
    for (size_t i = 0; i < rows.size() && i < GameManager::numberQuest.size(); ++i) {
        int open = rows[i].amountRequired - GameManager::numberQuest[i];
        if (open > most) {
            most = open;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The field growing a quest slot's produce on this map, or null.
FruitGenerator* FieldOf(engine::Engine& e, int slot) {
    for (FruitGenerator* f : e.FindAll<FruitGenerator>())
        if (f->fruitId == slot) return f;
    return nullptr;
}

// The middle of a field's bed.
engine::Vec3 MiddleOf(const FruitGenerator& f) {
    if (f.pointUp && f.pointDown) return (f.pointUp->position() + f.pointDown->position()) * 0.5f;
    engine::Vec3 at = f.transform().position();
    return {at.x + f.spaceX * static_cast<float>(f.col - 1) / 2, at.y - f.spaceY * static_cast<float>(f.row - 1) / 2,
            0};
}
}  // namespace

void PlayerController::GuideTutorialSale() {
    bool carrying = CarriesProduce();
    if (!carrying) saleOfRest_ = false;
    int slot = carrying ? -1 : NeediestRow();
    // Every row delivered and nothing carried: there is nothing left to ask for. (Without quest
    // tables there are no rows, and the main field is where to go.)
    if (!carrying && slot < 0 && !DataGame::QuestsOfStage(GameManager::stage).empty()) {
        FinishTutorial();
        return;
    }
    int ask = carrying ? (saleOfRest_ ? kAskSellRest : kAskSell) : kAskHarvest + 1 + slot;
    if (ask == saleAsk_) return;
    saleAsk_ = ask;
    auto* arrow = arrowDirection.Get();
    if (auto* old = fieldMarker_.Get()) engine().Destroy(old);
    fieldMarker_.Reset();
    if (arrow) arrow->field.Reset();
    if (carrying) {
        if (arrow) arrow->SetTutorial(TutorialStep::kArrowShop);
        ShowArrow(true);
        SetActiveTutorialChat(true, saleOfRest_ ? TutorialStep::kChatSell : TutorialStep::kChatSellHarvest);
        return;
    }
    // Back to the field of the row that still wants the most: the crop furthest from done.
    if (FruitGenerator* field = slot < 0 ? nullptr : FieldOf(engine(), slot)) {
        engine::GameObject* marker = engine().CreateObject("Arrow target field", &field->transform());
        marker->transform().SetPosition(MiddleOf(*field));
        fieldMarker_ = marker;
        if (arrow) arrow->field = &marker->transform();
    }
    if (arrow) arrow->SetTutorial(TutorialStep::kArrowField);
    ShowArrow(true);
    SetActiveTutorialChat(true, TutorialStep::kChatHarvestAgain);
    auto* context = GameplayContext::Current();
    QuestStage* board = context ? context->board.Get() : nullptr;
    const engine::Sprite* icon =
        board && slot >= 0 && slot < static_cast<int>(idFruit.size()) ? board->IconOf(idFruit[slot]) : nullptr;
    if (auto* chat = chatTutorial.Get())
        if (auto* bubble = chat->GetComponent<TutorialChat>())
            bubble->ShowIcon(icon ? icon->image : engine::ImageRef{});
}

void PlayerController::FinishTutorial() {
    GameManager::tutorial = TutorialStep::kDone;
    saleAsk_ = -1;
    if (auto* marker = fieldMarker_.Get()) engine().Destroy(marker);
    fieldMarker_.Reset();
    auto* arrow = arrowDirection.Get();
    if (arrow) {
        arrow->field.Reset();
        arrow->SetTutorial(TutorialStep::kArrowExit);
    }
    auto* context = GameplayContext::Current();
    engine::GameObject* exit = context ? context->exit.Get() : nullptr;
    ShowArrow(exit && exit->activeSelf());
    SetActiveTutorialChat(false, TutorialStep::kChatSell);
}

void PlayerController::EndTutorialThuHoach() {
    // The tutorial advances only from the step it expects: harvest here, then delivery in
    // DeliveryQuest and the sale in SellAtShop. Calling this again changes nothing.
    if (GameManager::tutorial != TutorialStep::kHarvest) return;
    GameManager::tutorial = TutorialStep::kDeliverQuest;
    ShowArrow(false);
    SetActiveTutorialChat(false, TutorialStep::kChatDeliverQuest);
}

void PlayerController::SetActiveTutorialChat(bool isActive, int type) {
    auto* chat = chatTutorial.Get();
    if (!chat) return;
    chat->SetActive(isActive);
    if (!isActive) return;
    auto* bubble = chat->GetComponent<TutorialChat>();
    if (!bubble) return;
    if (type == TutorialStep::kChatHarvest) bubble->SetTextHarvest();
    if (type == TutorialStep::kChatDeliverQuest) bubble->SetTextDeliveryQuest();
    if (type == TutorialStep::kChatSell) bubble->SetTextDeliveryShop();
    if (type == TutorialStep::kChatHarvestAgain) bubble->SetTextHarvestAgain();
    if (type == TutorialStep::kChatSellHarvest) bubble->SetTextSellHarvest();
}

// Switches the arrow's whole object and leaves the target to SetTutorial, which is why callers
// that show it set the target first.
void PlayerController::ShowArrow(bool shown) {
    if (auto* arrow = arrowDirection.Get()) arrow->gameObject().SetActive(shown);
}

}  // namespace game
