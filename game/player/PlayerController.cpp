#include "game/player/PlayerController.h"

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
#include "game/core/SaveGameController.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/QuestStage.h"
#include "game/economy/UnlockBridge.h"
#include "game/harvest/BladeController.h"
#include "game/player/ArrowDirection.h"
#include "game/player/TutorialChat.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/services/RateManager.h"
#include "game/ui/ImageFlicker.h"
#include "game/ui/MotionGame.h"
#include "game/wiring/Features.h"

namespace game {

namespace {
constexpr float kTextSpread = 0.4f;
constexpr float kBonusTextSpread = 0.9f;
constexpr int kPiecesPerSlot = 8;
constexpr int kWoodPieces = 5;
constexpr int kCoins = 6;

}  // namespace

void PlayerController::OnCreate() { Instance = this; }

void PlayerController::OnDestroy() {
    // The scene is going: whatever is still flying is paid now, not lost with its pieces.
    HandOverLedger::SettleAll();
    if (Instance.Get() == this) Instance.Reset();
}

void PlayerController::Start() {
    SetSlideBar();
    CheckWin();
    CheckTutorial();
}

void PlayerController::Update() {
    if (touching_.empty()) return;
    auto* reach = contactTrigger.Get();
    float radius = reach ? reach->radius() * std::max(transform().lossyScale().x, transform().lossyScale().y) : 0;
    std::vector<engine::Collider*> near = engine::Physics::OverlapCircleAll(transform().position().xy(), radius);
    std::erase_if(touching_, [&near](const engine::Handle<engine::Collider>& h) {
        auto* c = h.Get();
        return !c || !c->HasFixtures() || std::find(near.begin(), near.end(), c) == near.end();
    });
}

bool PlayerController::AlreadyTouching(engine::Collider& other) {
    for (auto& h : touching_)
        if (h.Get() == &other) return true;
    touching_.emplace_back(&other);
    return false;
}

void PlayerController::SetMaxCapacity() {
    maxPointFruit =
        static_cast<float>(GameManager::maxPointFruit + capacityUpgrade * GameManager::levelUpgradeCapacity[1]) +
        GameManager::increaseSkin[1];
    SlideKho();
}

void PlayerController::SetSlideBar() {
    if (!isInfinite && maxPointFruit <= static_cast<float>(GameManager::totalPointFruit) && !isFull) {
        isFull = true;
        if (GameManager::tutorial == 1) {
            if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(2);
            ShowArrow(true);
            SetActiveTutorialChat(true, 1);
        }
        if (auto* flicker = imgFlickerFull.Get()) flicker->ColorNormal();
        ShowTextFull();
        if (auto* blades = bladeCon.Get()) {
            blades->NormalMode();
            blades->HideBlade(false);
        }
    }
    SlideKho();
}

std::string PlayerController::StorageText(int load, float capacity) {
    char buf[64];
    auto end = std::to_chars(buf, buf + sizeof buf, capacity, std::chars_format::fixed).ptr;
    return std::to_string(load) + " / " + std::string(buf, end);
}

void PlayerController::SlideKho() {
    int load = GameManager::totalPointFruit;
    if (auto* text = textKho.Get()) text->text = StorageText(load, maxPointFruit);
    if (auto* bar = imgKho.Get())
        bar->fillAmount = maxPointFruit > static_cast<float>(load) ? static_cast<float>(load) / maxPointFruit : 1;
}

engine::GameObject* PlayerController::RisingText(const std::string& path, float spread) {
    auto& random = engine().random();
    engine::Vec3 at =
        transform().position() + engine::Vec3{random.Range(-spread, spread), random.Range(-spread, spread), 0};
    engine::GameObject* text = engine().Instantiate(path, at);
    if (text) SetPosText(text->transform());
    return text;
}

void PlayerController::ShowTextFull() {
    if (auto* text = RisingText(textFull, kTextSpread))
        if (auto* motion = text->GetComponent<MotionGame>()) motion->Fly();
}

void PlayerController::InfiniteCapacity() {
    isInfinite = true;
    // The flicker leaves the bar white, so it is stopped before the bar turns invisible.
    if (auto* flicker = imgFlickerFull.Get()) flicker->CancelFlicker();
    if (auto* bar = imgKho.Get()) bar->color = engine::Color::Clear();
    if (auto* eff = effInfinityCapacity.Get()) eff->SetActive(true);
    if (auto* text = textKho.Get()) text->gameObject().SetActive(false);
    isFull = false;
    if (auto* blades = bladeCon.Get()) blades->HideBlade(true);
    SlideKho();
}

void PlayerController::Endcapacity() {
    isInfinite = false;
    if (auto* bar = imgKho.Get()) bar->color = engine::Color::White();
    if (auto* text = textKho.Get()) text->gameObject().SetActive(true);
    if (auto* eff = effInfinityCapacity.Get()) eff->SetActive(false);
    SetSlideBar();
}

void PlayerController::ShowBlade() {
    if (auto* blades = bladeCon.Get()) blades->HideBlade(true);
}

void PlayerController::CheckBlade() {
    if (!isFull) return;
    if (auto* blades = bladeCon.Get()) blades->HideBlade(false);
}

void PlayerController::CheckDropBooster(engine::Vec3 pos) {
    if (auto* ui = uiGamePlay.Get()) ui->CheckBoosterDrop(pos);
}

void PlayerController::ShowQuestionAds(int gemBase) {
    if (auto* ui = uiGamePlay.Get()) ui->ShowUIWatchBonusGem(gemBase);
}

void PlayerController::SetPosText(engine::Transform& text) {
    if (auto* anchor = posText.Get()) text.SetParent(anchor, true);
    text.SetLocalScale({1, 1, 1});
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (AlreadyTouching(other)) return;
    Dispatch(other.gameObject());
}

void PlayerController::Dispatch(engine::GameObject& other) {
    if (const AreaAction* area = Features::Area(other.tag())) area->touch(*this, other);
}

engine::Routine PlayerController::AfterTrigger() {
    co_await engine::Wait(kTriggerGuardSeconds);
    isTrigger = false;
}

void PlayerController::SellAtShop(engine::GameObject& area) {
    if (isTrigger) return;
    isTrigger = true;
    StartRoutine(AfterTrigger());
    if (GameManager::tutorial == 2) {
        GameManager::tutorial = 3;
        if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(0);
        ShowArrow(false);
        SetActiveTutorialChat(false, 2);
    }
    Sell();
    posShop = area.transform().position();
    SellLoad(area.transform(), {});
    if (auto* ui = uiGamePlay.Get()) ui->CheckShowAdsFull();
}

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
    // Priced and emptied at once; the coins are owed until the first coin lands.
    std::vector<int> sold;
    for (size_t i = 0; i < GameManager::totalFruit.size(); ++i) {
        if (GameManager::totalFruit[i] <= 0) continue;
        if (auto* audio = AudioController::Instance()) audio->SoundDropFruit();
        const DataPriceFruit* price = i < idFruit.size() ? DataGame::PriceOf(idFruit[i]) : nullptr;
        totalCoin += GameManager::totalFruit[i] * (price ? price->priceFruit : 0);
        GameManager::totalFruit[i] = 0;
        sold.push_back(static_cast<int>(i));
    }
    if (GameManager::isIncreaseCoin)
        totalCoinIncrease = static_cast<int>(percentCoinIncrease * static_cast<float>(totalCoin) / 100.0f);
    if (sold.empty()) return;
    SaleCoins sale{0, totalCoin, totalCoinIncrease};
    int owed = sale.coins + sale.bonus;
    sale.settlement = HandOverLedger::Open([owed] { GameManager::totalCoin += owed; });
    engine::Handle<engine::Transform> shop = &into;
    engine::Handle<PlayerController> self = this;
    bool toFarmer = farmer.Get() != nullptr;
    bool flying = false;
    for (int slot : sold) {
        const std::string* path = PieceOf(idFruit[slot]);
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
        isBayCoin = true;
        StartRoutine(CoinFly(sale));
        if (auto* f = farmer.Get()) f->MoveToShop();
    }
}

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

const std::string* PlayerController::PieceOf(int id) const {
    if (id < 0) return nullptr;
    const std::vector<std::string>& list = id < 100 ? fruit : animal;
    size_t at = static_cast<size_t>(id < 100 ? id : id - 100);
    return at < list.size() && !list[at].empty() ? &list[at] : nullptr;
}

bool PlayerController::HopOut(const std::string& path, std::function<void(engine::Handle<engine::GameObject>)> landed) {
    auto& random = engine().random();
    engine::Vec3 at = transform().position();
    engine::GameObject* piece = engine().Instantiate(path, at, random.Range(0.0f, 360.0f));
    if (!piece) return false;
    engine::Vec3 spot{at.x + random.Range(-1.5f, 1.5f), at.y + random.Range(-0.8f, 0.2f), 0};
    engine::Handle<engine::GameObject> handle = piece;
    engine::Tweens::Jump(piece->transform(), spot, 1.5f, 1, 0.4f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([handle, landed = std::move(landed)] { landed(handle); });
    return true;
}

engine::Routine PlayerController::FlyInto(engine::Handle<engine::GameObject> piece,
                                          engine::Handle<engine::Transform> target, std::function<void()> landed) {
    co_await engine::Wait(0.2f);
    engine::GameObject* p = piece.Get();
    engine::Transform* into = target.Get();
    if (!p) co_return;
    if (!into) {
        engine().Destroy(p);
        co_return;
    }
    p->transform().SetParent(into, true);
    engine::Handle<PlayerController> self = this;
    engine::Tweens::LocalJump(p->transform(), {0, 0, 0}, 1.5f, 1, 0.5f).OnComplete([self, piece, landed] {
        auto* owner = self.Get();
        if (owner) landed();
        if (auto* gone = piece.Get()) gone->engine().Destroy(gone);
    });
}

engine::Routine PlayerController::FlyToShop(engine::Handle<engine::GameObject> piece,
                                            engine::Handle<engine::Transform> shop, SaleCoins sale) {
    return FlyInto(piece, shop, [this, sale] {
        if (isBayCoin) return;
        isBayCoin = true;
        StartRoutine(CoinFly(sale));
    });
}

engine::Routine PlayerController::FlyToShopFarmer(engine::Handle<engine::GameObject> piece,
                                                  engine::Handle<engine::Transform> farmer, SaleCoins sale,
                                                  engine::Handle<FarmerShop> walker) {
    return FlyInto(piece, farmer, [this, sale, walker] {
        if (isBayCoin) return;
        isBayCoin = true;
        StartRoutine(CoinFly(sale));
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
    engine::Vec3 from = posFactory.Get() ? posFactory->position() : transform().position();
    for (int k = 1; k <= kCoins; ++k) {
        co_await engine::Wait(0.1f);
        FlyCoin(from, sale, false);
    }
    isAddCoin = false;
}

void PlayerController::FlyCoin(engine::Vec3 from, SaleCoins sale, bool withBonus) {
    engine::GameObject* piece = coin.empty() ? nullptr : engine().Instantiate(coin, from);
    if (!piece) {
        CoinLanded(sale, withBonus);
        return;
    }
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
        for (int k = 0; k < kCoins; ++k) {
            if (auto* text = RisingText(textPrice, kTextSpread))
                if (auto* motion = text->GetComponent<MotionGame>()) {
                    motion->Fly();
                    motion->SetText(sale.coins / kCoins);
                }
            if (!withBonus || sale.bonus <= 0) continue;
            if (auto* text = RisingText(textPriceI, kBonusTextSpread))
                if (auto* motion = text->GetComponent<MotionGame>()) {
                    motion->Fly();
                    motion->SetText(sale.bonus / kCoins);
                }
        }
    }
    // Once per sale: the first landing, unless a save or the scene's end settled it already.
    HandOverLedger::Settle(sale.settlement);
}

void PlayerController::DropCoinFacetory(int _totalCoin) {
    totalCoin = _totalCoin;
    SaleCoins sale{0, _totalCoin, 0};
    sale.settlement = HandOverLedger::Open([_totalCoin] { GameManager::totalCoin += _totalCoin; });
    StartRoutine(CoinFlyFactory(sale));
}

void PlayerController::TriggerShopFarmer(engine::GameObject& farmer) {
    col = &farmer;
    if (GameManager::deliverySell != 0)
        OpenFarmerShop();
    else if (auto* ui = uiGamePlay.Get())
        ui->ShowUIDelivery(0);
    if (auto* ui = uiGamePlay.Get()) ui->CheckShowAdsFull();
}

void PlayerController::TriggerQuestFarmer(engine::GameObject& farmer) {
    col = &farmer;
    if (GameManager::deliveryQuest != 0)
        OpenFarmerQuest();
    else if (auto* ui = uiGamePlay.Get())
        ui->ShowUIDelivery(1);
    if (auto* ui = uiGamePlay.Get()) ui->CheckShowAdsFull();
}

void PlayerController::OpenFarmerQuest() {
    engine::GameObject* farmer = col.Get();
    if (!farmer) return;
    count = 0;
    isBayCoin = false;
    CheckTriggerQuest(farmer->transform(), 1);
}

void PlayerController::DeliveryQuest(engine::GameObject& board) {
    if (GameManager::tutorial == 1) {
        GameManager::tutorial = 2;
        if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(3);
        ShowArrow(true);
        SetActiveTutorialChat(true, 2);
    }
    count = 0;
    isBayCoin = false;
    CheckTriggerQuest(board.transform(), 0);
    EventManager::TriggerEvent("DeliveryQuest");
    if (auto* ui = uiGamePlay.Get()) ui->CheckShowAdsFull();
}

void PlayerController::CheckTriggerQuest(engine::Transform& col, int _type) {
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    engine::Handle<PlayerController> self = this;
    engine::Handle<engine::Transform> quest = &col;
    // The counts below are final at once; what waits for the first landing is the board's redraw
    // (and the quest farmer's walk), which a save or the scene's end settles early.
    HandOverLedger::Id settlement = 0;
    bool delivered = false, flying = false;
    for (size_t a = 0; a < GameManager::numberQuest.size(); ++a) {
        if (a >= GameManager::totalFruit.size() || GameManager::totalFruit[a] <= 0 || a >= rows.size() ||
            GameManager::numberQuest[a] >= rows[a].amountRequired)
            continue;
        if (auto* audio = AudioController::Instance()) audio->SoundDropFruit();
        if (!delivered) {
            delivered = true;
            engine::Handle<QuestStage> board = questStage;
            settlement = HandOverLedger::Open([board] {
                if (auto* b = board.Get()) b->Settext();
            });
        }
        const std::string* path = a < idFruit.size() ? PieceOf(idFruit[a]) : nullptr;
        for (int k = 0; path && k < kPiecesPerSlot; ++k)
            flying |= HopOut(*path, [self, quest, _type, settlement](engine::Handle<engine::GameObject> piece) {
                if (auto* p = self.Get()) p->StartRoutine(p->FlyToQuest(piece, quest, _type, settlement));
            });
        // Counted at once; what the row does not need stays carried.
        GameManager::numberQuest[a] += GameManager::totalFruit[a];
        if (GameManager::numberQuest[a] < rows[a].amountRequired) {
            GameManager::totalFruit[a] = 0;
        } else {
            GameManager::totalFruit[a] = GameManager::numberQuest[a] - rows[a].amountRequired;
            GameManager::numberQuest[a] = rows[a].amountRequired;
        }
    }
    int load = 0;
    for (size_t i = 0; i < GameManager::totalFruit.size() && i < rows.size(); ++i) {
        if (GameManager::totalFruit[i] <= 0 || i >= idFruit.size()) continue;
        const DataPriceFruit* price = DataGame::PriceOf(idFruit[i]);
        load += GameManager::totalFruit[i] * (price ? price->pointFruit : 0);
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
                                             engine::Handle<engine::Transform> quest, int _type,
                                             HandOverLedger::Id settlement) {
    return FlyInto(piece, quest, [this, quest, _type, settlement] {
        if (auto* q = quest.Get()) QuestLanded(*q, _type, settlement);
    });
}

void PlayerController::QuestLanded(engine::Transform& quest, int _type, HandOverLedger::Id settlement) {
    if (isBayCoin) return;
    isBayCoin = true;
    if (_type == 1)
        if (auto* farmer = quest.gameObject().GetComponent<FarmerQuest>()) farmer->MoveToQuest();
    HandOverLedger::Settle(settlement);
}

void PlayerController::WinMap() {
    Win();
    LoadSceneGameplay();
}

void PlayerController::Win() {
    GameManager::stage += 1;
    if (GameManager::key_stage < GameManager::stage) GameManager::key_stage = GameManager::stage;
    for (size_t i = 0; i < GameManager::numberQuest.size(); ++i) {
        GameManager::numberQuest[i] = 0;
        if (i < GameManager::totalFruit.size()) GameManager::totalFruit[i] = 0;
    }
    GameManager::totalGem += 3;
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
            motion->SetTextUnlock(level);
        }
}

void PlayerController::TriggerFactory() {
    if (GameManager::key_stage < DataGame::_levelUnlockFactory)
        ShowTextUnlockFeature(DataGame::_levelUnlockFactory);
    else if (auto* ui = uiGamePlay.Get())
        ui->ShowUIFactory();
}

void PlayerController::TriggerShop() {
    if (GameManager::key_stage < DataGame::_levelUnlockShop)
        ShowTextUnlockFeature(DataGame::_levelUnlockShop);
    else if (auto* ui = uiGamePlay.Get())
        ui->ShowUIShop();
}

void PlayerController::TriggerBooster(engine::GameObject&) {
    // Still to come with booster drops: ShowUIBooster with the drop's BoosterDrop id.
}

void PlayerController::TriggerBoosterSkin(engine::GameObject&) {
    // Still to come with booster drops: ShowUISkinBooster with the drop's BoosterDrop id.
}

void PlayerController::PayWoodBridge(engine::GameObject& other) {
    auto* bridge = other.GetComponent<UnlockBridge>();
    if (!bridge || GameManager::totalWood < 1) return;
    isBayCoin = false;
    totalWood = GameManager::totalWood;
    GameManager::totalWood = 0;
    // The wood is handed over now and paid in at the first landing.
    engine::Handle<UnlockBridge> target = bridge;
    int paid = totalWood, required = bridge->requiredWood;
    bool locked = bridge->isUnlock;
    HandOverLedger::Id settlement = HandOverLedger::Open([target, paid, required, locked] {
        if (auto* b = target.Get())
            b->BuildingBride(paid);
        else
            UnlockBridge::Pay(paid, required, locked);
    });
    engine::Handle<PlayerController> self = this;
    bool flying = false;
    for (int k = 0; k < kWoodPieces && !this->wood.empty(); ++k)
        flying |= HopOut(this->wood, [self, target, settlement](engine::Handle<engine::GameObject> piece) {
            if (auto* p = self.Get()) p->StartRoutine(p->FlyToBride(piece, target, settlement));
        });
    if (!flying) HandOverLedger::Settle(settlement);
}

engine::Routine PlayerController::FlyToBride(engine::Handle<engine::GameObject> piece,
                                             engine::Handle<UnlockBridge> bridge, HandOverLedger::Id settlement) {
    engine::Handle<engine::Transform> into;
    if (auto* b = bridge.Get()) into = &b->transform();
    return FlyInto(piece, into, [this, settlement] {
        if (isBayCoin) return;
        isBayCoin = true;
        HandOverLedger::Settle(settlement);
    });
}

void PlayerController::CheckWin() {
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    // Without quest tables (before they load) there is nothing to complete.
    if (rows.empty()) return;
    for (size_t i = 0; i < GameManager::numberQuest.size(); ++i)
        if (i < rows.size() && GameManager::numberQuest[i] >= rows[i].amountRequired) ++count;
    if (count < static_cast<int>(rows.size())) return;
    if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(0);
    ShowArrow(true);
    if (auto* exit = boxMap.Get()) exit->SetActive(true);
    if (auto* closed = boxComplete.Get()) closed->SetActive(false);
    if (GameManager::stage == 0) RateManager::ShowPrompt();
}

void PlayerController::CheckTutorial() {
    if (GameManager::tutorial != 0) return;
    if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(1);
    ShowArrow(true);
    if (!tutorialChat.empty() && engine().templates().Has(tutorialChat)) {
        chatTutorial = engine().Instantiate(tutorialChat, &transform());
        if (auto* chat = chatTutorial.Get()) chat->transform().SetLocalPosition({0, 3, 0});
    }
    SetActiveTutorialChat(true, 0);
}

void PlayerController::EndTutorialThuHoach() {
    if (GameManager::tutorial != 0) return;
    GameManager::tutorial = 1;
    ShowArrow(false);
    SetActiveTutorialChat(false, 1);
}

void PlayerController::SetActiveTutorialChat(bool isActive, int type) {
    auto* chat = chatTutorial.Get();
    if (!chat) return;
    chat->SetActive(isActive);
    if (!isActive) return;
    auto* bubble = chat->GetComponent<TutorialChat>();
    if (!bubble) return;
    if (type == 0) bubble->SetTextHarvest();
    if (type == 1) bubble->SetTextDeliveryQuest();
    if (type == 2) bubble->SetTextDeliveryShop();
}

void PlayerController::ShowArrow(bool shown) {
    if (auto* arrow = arrowDirection.Get()) arrow->gameObject().SetActive(shown);
}

}  // namespace game
