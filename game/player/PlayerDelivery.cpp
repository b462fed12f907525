#include <algorithm>
#include <charconv>
#include <cstdint>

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

void PlayerController::OpenFarmerQuest() {
    engine::GameObject* farmer = col.Get();
    if (!farmer) return;
    count = 0;
    isBayCoin = false;
    CheckTriggerQuest(farmer->transform(), 1);
}

void PlayerController::DeliveryQuest(engine::GameObject& board) {
    bool guided = GameManager::tutorial == TutorialStep::kDeliverQuest;
    if (guided) GameManager::tutorial = TutorialStep::kSell;
    count = 0;
    isBayCoin = false;
    CheckTriggerQuest(board.transform(), 0);
    // What the sale step asks for depends on what the board left; the stage check may just have
    // turned the arrow to the exit, so the step points it again.
    if (GameManager::tutorial == TutorialStep::kSell) {
        saleOfRest_ = CarriesProduce();
        saleAsk_ = -1;
        GuideTutorialSale();
    }
    EventManager::TriggerEvent("DeliveryQuest");
    if (auto* ui = Screen()) ui->CheckShowAdsFull();
}

void PlayerController::CheckTriggerQuest(engine::Transform& col, int _type) {
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    engine::Handle<PlayerController> self = this;
    engine::Handle<engine::Transform> quest = &col;
    // The counts below are final at once; what waits for the first landing is the board's redraw
    // (and the quest farmer's walk), which a save or the scene's end settles early.
    Delivery settlement;
    bool delivered = false, flying = false;
    for (size_t a = 0; a < GameManager::numberQuest.size(); ++a) {
        if (a >= GameManager::totalFruit.size() || GameManager::totalFruit[a] <= 0 || a >= rows.size() ||
            GameManager::numberQuest[a] >= rows[a].amountRequired)
            continue;
        if (auto* audio = AudioController::Instance()) audio->SoundDropFruit();
        if (!delivered) {
            delivered = true;
            auto* context = GameplayContext::Current();
            engine::Handle<QuestStage> board = context ? context->board : engine::Handle<QuestStage>();
            settlement.settlement = HandOverLedger::Open([board] {
                if (auto* b = board.Get()) b->Settext();
            });
        }
        const std::string* path = a < idFruit.size() ? PieceOf(idFruit[a]) : nullptr;
        for (int k = 0; path && k < kPiecesPerSlot; ++k)
            flying |= HopOut(*path, [self, quest, _type, settlement](engine::Handle<engine::GameObject> piece) {
                if (auto* p = self.Get()) p->StartRoutine(p->FlyToQuest(piece, quest, _type, settlement));
            });
        // Counted at once; what the row does not need stays carried. Summed wide: both counts come
        // from the store and may be anything up to the int limit.
        std::int64_t total = std::int64_t{GameManager::numberQuest[a]} + GameManager::totalFruit[a];
        if (total < rows[a].amountRequired) {
            GameManager::numberQuest[a] = static_cast<int>(total);
            GameManager::totalFruit[a] = 0;
        } else {
            GameManager::totalFruit[a] = Saturating::Clamp(total - rows[a].amountRequired);
            GameManager::numberQuest[a] = rows[a].amountRequired;
        }
    }
    int load = 0;
    for (size_t i = 0; i < GameManager::totalFruit.size() && i < rows.size(); ++i) {
        if (GameManager::totalFruit[i] <= 0 || i >= idFruit.size()) continue;
        const DataPriceFruit* price = DataGame::PriceOf(idFruit[i]);
        load = Saturating::Add(load, std::int64_t{GameManager::totalFruit[i]} * (price ? price->pointFruit : 0));
    }
    GameManager::totalPointFruit = load;
    // Nothing to wait for: what the first landing does happens now.
    if (delivered && !flying) QuestLanded(col, _type, settlement);
    if (maxPointFruit > static_cast<float>(load)) {
        isFull = false;
        if (auto* flicker = imgFlickerFull.Get()) flicker->CancelFlicker();
        if (auto* blades = bladeCon.Get()) blades->HideBlade(true);
        SlideKho();
    }
    CheckWin();
}

engine::Routine PlayerController::FlyToQuest(engine::Handle<engine::GameObject> piece,
                                             engine::Handle<engine::Transform> quest, int _type, Delivery settlement) {
    return FlyInto(piece, quest, [this, quest, _type, settlement] {
        if (auto* q = quest.Get()) QuestLanded(*q, _type, settlement);
    });
}

void PlayerController::QuestLanded(engine::Transform& quest, int _type, Delivery delivery) {
    // This delivery's own first landing, whatever other hand-over landed in between.
    isBayCoin = true;
    // The pieces of one delivery share this flag through its shared_ptr, so those after the first
    // stop here.
    if (*delivery.landed) return;
    *delivery.landed = true;
    if (_type == 1)
        if (auto* farmer = quest.gameObject().GetComponent<FarmerQuest>()) farmer->MoveToQuest();
    HandOverLedger::Settle(delivery.settlement);
}

}  // namespace game
