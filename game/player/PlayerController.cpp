#include "game/player/PlayerController.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/DataGame.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/harvest/BladeController.h"
#include "game/player/ArrowDirection.h"
#include "game/ui/ImageFlicker.h"
#include "game/ui/MotionGame.h"

namespace game {

namespace {
constexpr float kTextSpread = 0.4f;

template <class F, class... Args>
void Call(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}
}  // namespace

void PlayerController::OnCreate() { Instance = this; }

void PlayerController::OnDestroy() {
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
    maxPointFruit = static_cast<float>(GameManager::maxPointFruit +
                                       capacityUpgrade * GameManager::levelUpgradeCapacity[1]) +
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
    engine::Vec3 at = transform().position() +
                      engine::Vec3{random.Range(-spread, spread), random.Range(-spread, spread), 0};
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

void PlayerController::CheckDropBooster(engine::Vec3 pos) { Call(gameplay.CheckBoosterDrop, pos); }

void PlayerController::ShowQuestionAds(int gemBase) { Call(gameplay.ShowUIWatchBonusGem, gemBase); }

void PlayerController::SetPosText(engine::Transform& text) {
    if (auto* anchor = posText.Get()) text.SetParent(anchor, true);
    text.SetLocalScale({1, 1, 1});
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (AlreadyTouching(other)) return;
    Dispatch(other.gameObject());
}

void PlayerController::Dispatch(engine::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "Sell")
        SellAtShop(other);
    else if (tag == "Upgrade")
        Call(gameplay.ShowUIUpgrade);
    else if (tag == "ShopFarmer")
        TriggerShopFarmer(other);
    else if (tag == "QuestFarmer")
        TriggerQuestFarmer(other);
    else if (tag == "Quest")
        DeliveryQuest(other);
    else if (tag == "Map")
        WinMap();
    else if (tag == "CompleteQuestMap")
        ShowTextCompleteQuest();
    else if (tag == "Factory")
        TriggerFactory();
    else if (tag == "Shop")
        TriggerShop();
    else if (tag == "Booster")
        TriggerBooster(other);
    else if (tag == "BoosterSkin")
        TriggerBoosterSkin(other);
    else if (tag == "Bridge")
        PayWoodBridge(other);
}

engine::Routine PlayerController::AfterTrigger() {
    co_await engine::Wait(kTriggerGuardSeconds);
    isTrigger = false;
}

void PlayerController::SellAtShop(engine::GameObject&) {
    if (isTrigger) return;
    isTrigger = true;
    StartRoutine(AfterTrigger());
    if (GameManager::tutorial == 2) {
        GameManager::tutorial = 3;
        if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(0);
        ShowArrow(false);
        SetActiveTutorialChat(false, 2);
    }
    // Still to come with selling: pricing the slots, the flying pieces and the coin stream.
    Call(gameplay.CheckShowAdsFull);
}

void PlayerController::TriggerShopFarmer(engine::GameObject& farmer) {
    col = &farmer;
    if (GameManager::deliverySell == 0) Call(gameplay.ShowUIDelivery, 0);
    // Still to come with selling: the hand-over to a hired selling farmer (OpenFarmerShop).
    Call(gameplay.CheckShowAdsFull);
}

void PlayerController::TriggerQuestFarmer(engine::GameObject& farmer) {
    col = &farmer;
    if (GameManager::deliveryQuest == 0) Call(gameplay.ShowUIDelivery, 1);
    // Still to come with quest delivery: the hand-over to a hired quest farmer (OpenFarmerQuest).
    Call(gameplay.CheckShowAdsFull);
}

void PlayerController::DeliveryQuest(engine::GameObject&) {
    if (GameManager::tutorial == 1) {
        GameManager::tutorial = 2;
        if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(3);
        ShowArrow(true);
        SetActiveTutorialChat(true, 2);
    }
    count = 0;
    isBayCoin = false;
    // Still to come with quest delivery: CheckTriggerQuest, the delivery itself and its pieces.
    EventManager::TriggerEvent("DeliveryQuest");
    Call(gameplay.CheckShowAdsFull);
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
    // Still to come with adverts: the interstitial "I_EndGame".
}

void PlayerController::LoadSceneGameplay() { engine().LoadScene("Loading"); }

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
    else
        Call(gameplay.ShowUIFactory);
}

void PlayerController::TriggerShop() {
    if (GameManager::key_stage < DataGame::_levelUnlockShop)
        ShowTextUnlockFeature(DataGame::_levelUnlockShop);
    else
        Call(gameplay.ShowUIShop);
}

void PlayerController::TriggerBooster(engine::GameObject&) {
    // Still to come with booster drops: ShowUIBooster with the drop's BoosterDrop id.
}

void PlayerController::TriggerBoosterSkin(engine::GameObject&) {
    // Still to come with booster drops: ShowUISkinBooster with the drop's BoosterDrop id.
}

void PlayerController::PayWoodBridge(engine::GameObject&) {
    // Still to come with bridges: the five wood pieces and BuildingBride on the bridge's UnlockBridge.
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
    // Still to come with the rating prompt: opening it at stage 0.
}

void PlayerController::CheckTutorial() {
    if (GameManager::tutorial != 0) return;
    if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(1);
    ShowArrow(true);
    // Still to come with the tutorial: the speech bubble from tutorialChat (TutorialChat).
}

void PlayerController::EndTutorialThuHoach() {
    if (GameManager::tutorial != 0) return;
    GameManager::tutorial = 1;
    ShowArrow(false);
    SetActiveTutorialChat(false, 1);
}

void PlayerController::SetActiveTutorialChat(bool isActive, int) {
    auto* chat = chatTutorial.Get();
    if (!chat) return;
    chat->SetActive(isActive);
    // Still to come with the tutorial: the bubble's text by type (TutorialChat).
}

void PlayerController::ShowArrow(bool shown) {
    if (auto* arrow = arrowDirection.Get()) arrow->gameObject().SetActive(shown);
}

}  // namespace game
