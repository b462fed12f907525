/*
 * Turns the carried load into coins: a sale resets its state, prices and empties the slots, lets
 * produce pieces fly to the buyer and then coins fly back to the player. A SaleCoins value is
 * handed along that chain, so the routines of one sale share its coinsFlying flag and its
 * settlement. The money does not depend on how many coins fly: the whole sum is opened as one debt
 * in HandOverLedger and settled at the first landing. Factory payouts join the chain at the coin
 * flight.
 */
#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/timing/Tweens.h"
#include "game/core/CoinLedger.h"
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
#include "game/player/CoinSplit.h"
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

// isTrigger turns away repeated touches while it is set. The tutorial check has to come before
// SellLoad, which zeroes the totalFruit that CarriesProduce reads.
void PlayerController::SellAtShop(engine::GameObject& area) {
    if (isTrigger) return;
    isTrigger = true;
    StartRoutine(AfterTrigger());
    // Walking in with nothing to sell is no sale: the step waits for one.
    if (GameManager::tutorial == TutorialStep::kSell && CarriesProduce()) FinishTutorial();
    // Sell zeroes totalCoin and SellLoad adds onto it, so swapping the two would wipe the price
    // just worked out.
    Sell();
    posShop = area.transform().position();
    SellLoad(area.transform(), {});
    if (auto* ui = Screen()) ui->CheckShowAdsFull();
}

// Sells to the object held in col. If it has no FarmerShop the load is sold all the same, but the
// pieces take the plain shop path.
void PlayerController::OpenFarmerShop() {
    engine::GameObject* farmer = col.Get();
    if (!farmer || isTrigger) return;
    isTrigger = true;
    StartRoutine(AfterTrigger());
    Sell();
    posShop = farmer->transform().position();
    SellLoad(farmer->transform(), farmer->GetComponent<FarmerShop>());
}

void PlayerController::SellLoad(engine::Transform& into, engine::Handle<FarmerShop> farmer) {
    // Priced and emptied at once; the coins are owed until the first coin lands. Stored slots past
    // the player's own are another build's and stay as they are.
    std::vector<int> sold;
    for (size_t i = 0; i < GameManager::totalFruit.size() && i < idFruit.size(); ++i) {
        if (GameManager::totalFruit[i] <= 0) continue;
        if (auto* audio = AudioController::Instance()) audio->SoundDropFruit();
        const DataPriceFruit* price = DataGame::PriceOf(idFruit[i]);
        // The product is taken in 64 bits, so a large count times a price cannot wrap before
        // Saturating::Add gets it. 30 pieces at 5 coins add 150; a slot without a price row adds
        // 0, yet is emptied and counted as sold.
        totalCoin = Saturating::Add(
            totalCoin, static_cast<std::int64_t>(GameManager::totalFruit[i]) * (price ? price->priceFruit : 0));
        GameManager::totalFruit[i] = 0;
        sold.push_back(static_cast<int>(i));
    }
    // With 20 percent on 150 coins the bonus is 30. Otherwise totalCoinIncrease keeps the 0 that
    // Sell gave it.
    if (GameManager::isIncreaseCoin)
        totalCoinIncrease = Saturating::Truncate(percentCoinIncrease * static_cast<float>(totalCoin) / 100.0f);
    if (sold.empty()) return;
    SaleCoins sale{0, totalCoin, totalCoinIncrease};
    // Captured by value below, because the next Sell resets totalCoin while this debt may still be
    // open.
    int owed = Saturating::Add(sale.coins, sale.bonus);
    sale.settlement = HandOverLedger::Open([owed] { CoinLedger::Pay(CoinSource::Sales, owed); });
    engine::Handle<engine::Transform> shop = &into;
    engine::Handle<PlayerController> self = this;
    bool toFarmer = farmer.Get() != nullptr;
    bool flying = false;
    for (int slot : sold) {
        const std::string* path = PieceOf(idFruit[slot]);
        // A null path skips the slot's pieces, though its coins are already in the sum owed. The
        // |= calls HopOut for each piece, where || would stop at the first success.
        for (int k = 0; path && k < kPiecesPerSlot; ++k)
            flying |= HopOut(*path, [self, shop, sale, farmer, toFarmer](engine::Handle<engine::GameObject> piece) {
                auto* p = self.Get();
                if (!p) return;
                p->StartRoutine(toFarmer ? p->FlyToShopFarmer(piece, shop, sale, farmer)
                                         : p->FlyToShop(piece, shop, sale));
            });
    }
    // Without pieces to wait for, the coins come back at once.
    if (!flying) {
        *sale.coinsFlying = isBayCoin = true;
        StartRoutine(CoinFly(sale));
        if (auto* f = farmer.Get()) f->MoveToShop();
    }
}

// Clears what the previous sale left, but keeps totalFruit for SellLoad to price. Clearing
// isAddCoin lets the next first landing show its texts.
void PlayerController::Sell() {
    totalCoin = 0;
    totalCoinIncrease = 0;
    isAddCoin = false;
    isBayCoin = false;
    isFull = false;
    GameManager::totalPointFruit = 0;
    if (auto* flicker = imgFlickerFull.Get()) flicker->CancelFlicker();
    if (auto* blades = bladeCon.Get()) blades->HideBlade(true);
    SlideKho();
}

engine::Routine PlayerController::FlyToShop(engine::Handle<engine::GameObject> piece,
                                            engine::Handle<engine::Transform> shop, SaleCoins sale) {
    return FlyInto(piece, shop, [this, sale] {
        // Only the first piece to arrive starts the coins. The test reads the sale's own flag,
        // since isBayCoin is shared between sales and Sell clears it.
        if (*sale.coinsFlying) return;
        *sale.coinsFlying = isBayCoin = true;
        StartRoutine(CoinFly(sale));
    });
}

engine::Routine PlayerController::FlyToShopFarmer(engine::Handle<engine::GameObject> piece,
                                                  engine::Handle<engine::Transform> farmer, SaleCoins sale,
                                                  engine::Handle<FarmerShop> walker) {
    return FlyInto(piece, farmer, [this, sale, walker] {
        if (*sale.coinsFlying) return;
        *sale.coinsFlying = isBayCoin = true;
        StartRoutine(CoinFly(sale));
        // Behind the same first-arrival test, so the farmer is sent off once per sale and not once
        // per piece.
        if (auto* f = walker.Get()) f->MoveToShop();
    });
}

engine::Routine PlayerController::CoinFly(SaleCoins sale) {
    if (auto* audio = AudioController::Instance()) audio->SoundDropCoin();
    for (int k = 1; k <= kCoins; ++k) {
        co_await engine::Wait(0.1f);
        FlyCoin(posShop, sale, true);
    }
}

engine::Routine PlayerController::CoinFlyFactory(SaleCoins sale) {
    if (auto* audio = AudioController::Instance()) audio->SoundDropCoin();
    auto* context = GameplayContext::Current();
    engine::Transform* factory = context ? context->factory.Get() : nullptr;
    engine::Vec3 from = factory ? factory->position() : transform().position();
    for (int k = 1; k <= kCoins; ++k) {
        co_await engine::Wait(0.1f);
        FlyCoin(from, sale, false);
    }
    // With six coins the last leaves at 0.6 s and the first lands at about 0.85 s, so the flag is
    // clear again in time for that landing to show the texts.
    isAddCoin = false;
}

void PlayerController::FlyCoin(engine::Vec3 from, SaleCoins sale, bool withBonus) {
    engine::GameObject* piece = coin.empty() ? nullptr : engine().Instantiate(coin, from);
    // Without a coin object the landing runs at once, so the sale is still paid.
    if (!piece) {
        CoinLanded(sale, withBonus);
        return;
    }
    // As a child of the player, the coin can jump to local zero and still meet him while he walks.
    piece->transform().SetParent(&transform(), true);
    engine::Handle<PlayerController> self = this;
    engine::Handle<engine::GameObject> handle = piece;
    engine::Tweens::LocalJump(piece->transform(), {0, 0, 0}, 2.5f, 1, 0.75f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([self, handle, sale, withBonus] {
            if (auto* p = self.Get()) p->CoinLanded(sale, withBonus);
            if (auto* gone = handle.Get()) gone->engine().Destroy(gone);
        });
}

void PlayerController::CoinLanded(SaleCoins sale, bool withBonus) {
    if (auto* audio = AudioController::Instance()) audio->SoundPickCoin();
    if (!isAddCoin) {
        isAddCoin = true;
        // The texts' small jitter is drawn here, all at the landing, so the run's random draws stay
        // where they always were.
        CoinJitter jitter{};
        auto& random = engine().random();
        // False for factory payouts and for sales without a bonus; no random numbers are drawn for
        // bonus texts then.
        bool bonus = withBonus && sale.bonus > 0;
        for (int k = 0; k < kCoins; ++k) {
            jitter.coins[k] = {random.Range(-kTextSpread, kTextSpread), random.Range(-kTextSpread, kTextSpread)};
            if (bonus)
                jitter.bonus[k] = {random.Range(-kBonusTextSpread, kBonusTextSpread),
                                   random.Range(-kBonusTextSpread, kBonusTextSpread)};
        }
        StartRoutine(CoinTexts(sale, bonus, jitter));
    }
    // Once per sale: the first landing, unless a save or the scene's end settled it already.
    HandOverLedger::Settle(sale.settlement);
}

engine::Routine PlayerController::CoinTexts(SaleCoins sale, bool withBonus, CoinJitter jitter) {
    // Six texts at once on one spot read as one blot: they rise one after another, by turns left and
    // right of the farmer, each clear of the one before; the bonus ones further out on the other side.
    constexpr float kFan[kCoins] = {-0.8f, 0.8f, -0.8f, 0.8f, -0.8f, 0.8f};
    // A quarter of the drawn jitter: enough to look loose, too little to close the gaps.
    constexpr float kLoose = 0.25f;
    // A small sale shows fewer texts rather than +0s, and the texts add up to what was paid.
    const std::vector<int> coins = CoinSplit::Of(sale.coins, kCoins);
    const std::vector<int> bonus = withBonus ? CoinSplit::Of(sale.bonus, kCoins) : std::vector<int>{};
    const size_t rows = std::max(coins.size(), bonus.size());
    for (size_t k = 0; k < rows; ++k) {
        if (k > 0) co_await engine::Wait(kCoinTextStep);
        // Read again after each wait, so later texts rise from where the player is by then.
        engine::Vec3 at = transform().position();
        if (k < coins.size()) {
            engine::Vec2 j = jitter.coins[k] * kLoose;
            if (auto* text = RisingText(textPrice, {at.x + kFan[k] + j.x, at.y + j.y, 0}))
                if (auto* motion = text->GetComponent<MotionGame>()) {
                    motion->Fly();
                    motion->SetText(coins[k]);
                }
        }
        if (k >= bonus.size()) continue;
        engine::Vec2 b = jitter.bonus[k] * (kLoose / 2);
        // The factor -2.1 mirrors the side: with kFan at -0.8 the coin text stands 0.8 to the left
        // and the bonus 1.68 to the right.
        if (auto* text = RisingText(textPriceI, {at.x - 2.1f * kFan[k] + b.x, at.y + b.y, 0}))
            if (auto* motion = text->GetComponent<MotionGame>()) {
                motion->Fly();
                motion->SetText(bonus[k]);
            }
    }
}

// Opens the debt under the Factory source with a bonus of 0. It skips Sell, so the load and its
// display stay untouched.
void PlayerController::DropCoinFacetory(int _totalCoin) {
    totalCoin = _totalCoin;
    SaleCoins sale{0, _totalCoin, 0};
    sale.settlement = HandOverLedger::Open([_totalCoin] { CoinLedger::Pay(CoinSource::Factory, _totalCoin); });
    StartRoutine(CoinFlyFactory(sale));
}

}  // namespace game
