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
#include "game/player/ArrowDirection.h"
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
    if (GameManager::tutorial != TutorialStep::kHarvest) return;
    if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(TutorialStep::kArrowField);
    ShowArrow(true);
    if (!tutorialChat.empty() && engine().templates().Has(tutorialChat)) {
        chatTutorial = engine().Instantiate(tutorialChat, &transform());
        if (auto* chat = chatTutorial.Get()) chat->transform().SetLocalPosition({0, 3, 0});
    }
    SetActiveTutorialChat(true, TutorialStep::kChatHarvest);
}

void PlayerController::EndTutorialThuHoach() {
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
}

void PlayerController::ShowArrow(bool shown) {
    if (auto* arrow = arrowDirection.Get()) arrow->gameObject().SetActive(shown);
}

}  // namespace game
