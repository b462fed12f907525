/*
 * Runs the player's storage state and the shared steps for feedback and flying pieces. A trigger
 * contact is recorded in touching_, then handed to the action registered for the area's tag;
 * Update drops contacts that have left the reach, so the area can count again. The load lives in
 * GameManager::totalPointFruit and the capacity in maxPointFruit, and SetSlideBar compares the two
 * to enter the full state. Deliveries use PieceOf, HopOut and FlyInto in that order to send pieces
 * from the player to their target.
 */
#include "game/player/PlayerController.h"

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
#include "game/core/ProduceId.h"
#include "game/core/Saturating.h"
#include "game/core/SaveGameController.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/QuestStage.h"
#include "game/harvest/BladeController.h"
#include "game/player/ArrowDirection.h"
#include "game/player/PieceFlight.h"
#include "game/player/TutorialChat.h"
#include "game/player/TutorialStep.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/services/RateManager.h"
#include "game/ui/ImageFlicker.h"
#include "game/ui/MotionGame.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void PlayerController::OnCreate() { Instance = this; }

void PlayerController::OnDestroy() {
    // The scene is going: whatever is still flying is paid now, not lost with its pieces.
    HandOverLedger::SettleAll();
    // Another player may already have put itself in Instance, so only this player's own entry is
    // cleared.
    if (Instance.Get() == this) Instance.Reset();
}

void PlayerController::Start() {
    SetSlideBar();
    CheckWin();
    CheckTutorial();
}

void PlayerController::Update() {
    // Stays ahead of the early return, because the sale step has to be guided even when the player
    // touches no area.
    if (GameManager::tutorial == TutorialStep::kSell) GuideTutorialSale();
    if (touching_.empty()) return;
    auto* reach = contactTrigger.Get();
    // The larger scale axis sets the reach: a radius of 0.5 at scale (2, 3) gives 1.5. Without a
    // contact trigger the reach is 0.
    float radius = reach ? reach->radius() * std::max(transform().lossyScale().x, transform().lossyScale().y) : 0;
    engine::Physics::KeepOverlapping(touching_, transform().position().xy(), radius);
}

// Both of the player's circles can report the same area. The first report is stored and returns
// false; later ones return true until Update drops the entry.
bool PlayerController::AlreadyTouching(engine::Collider& other) {
    for (auto& h : touching_)
        if (h.Get() == &other) return true;
    touching_.emplace_back(&other);
    return false;
}

// With a base of 100, 3 upgrades of 20 and a skin bonus of 12.5, the capacity is 172.5. The
// product is taken in 64 bits so it cannot overflow before the saturating add. This redraws the
// bar but does not re-evaluate isFull; SetSlideBar does that.
void PlayerController::SetMaxCapacity() {
    int levels = Saturating::Add(GameManager::maxPointFruit,
                                 std::int64_t{capacityUpgrade} * GameManager::levelUpgradeCapacity[1]);
    maxPointFruit = static_cast<float>(levels) + GameManager::increaseSkin[1];
    SlideKho();
}

void PlayerController::SetSlideBar() {
    // A load equal to the capacity already counts as full. Testing isFull makes the block run once
    // on entering the state, so the text and the blade change do not repeat with each call.
    if (!isInfinite && maxPointFruit <= static_cast<float>(GameManager::totalPointFruit) && !isFull) {
        isFull = true;
        if (GameManager::tutorial == TutorialStep::kDeliverQuest) {
            if (auto* arrow = arrowDirection.Get()) arrow->SetTutorial(TutorialStep::kArrowBoard);
            ShowArrow(true);
            SetActiveTutorialChat(true, TutorialStep::kChatDeliverQuest);
        }
        if (auto* flicker = imgFlickerFull.Get()) flicker->ColorNormal();
        ShowTextFull();
        if (auto* blades = bladeCon.Get()) {
            blades->NormalMode();
            // The argument reads backwards: false puts the blades away, and true, as in ShowBlade,
            // brings them out.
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
    // 30 of 120 fills 0.25 of the bar. A load at or above the capacity fills it whole, which also
    // keeps a capacity of 0 from being divided by.
    if (auto* bar = imgKho.Get())
        bar->fillAmount = maxPointFruit > static_cast<float>(load) ? static_cast<float>(load) / maxPointFruit : 1;
}

engine::GameObject* PlayerController::RisingText(const std::string& path, float spread) {
    auto& random = engine().random();
    return RisingText(
        path, transform().position() + engine::Vec3{random.Range(-spread, spread), random.Range(-spread, spread), 0});
}

engine::GameObject* PlayerController::RisingText(const std::string& path, engine::Vec3 at) {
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
    // Leaving the full state here lets SetSlideBar enter it afresh, with its text and blade
    // change, once the infinite time ends.
    isFull = false;
    if (auto* blades = bladeCon.Get()) blades->HideBlade(true);
    SlideKho();
}

void PlayerController::Endcapacity() {
    isInfinite = false;
    if (auto* bar = imgKho.Get()) bar->color = engine::Color::White();
    if (auto* text = textKho.Get()) text->gameObject().SetActive(true);
    if (auto* eff = effInfinityCapacity.Get()) eff->SetActive(false);
    // Runs after isInfinite is cleared, since SetSlideBar ignores a full load until then. A load
    // of 150 against a capacity of 100 becomes full at once.
    SetSlideBar();
}

void PlayerController::ShowBlade() {
    if (auto* blades = bladeCon.Get()) blades->HideBlade(true);
}

// Puts the blades away again after ShowBlade, which brings them out without looking at isFull.
void PlayerController::CheckBlade() {
    if (!isFull) return;
    if (auto* blades = bladeCon.Get()) blades->HideBlade(false);
}

IGameplayScreen* PlayerController::Screen() {
    auto* context = GameplayContext::Current();
    return context ? context->screen.Get() : nullptr;
}

void PlayerController::CheckDropBooster(engine::Vec3 pos) {
    if (auto* ui = Screen()) ui->CheckBoosterDrop(pos);
}

void PlayerController::ShowQuestionAds(int gemBase) {
    // A new player's first moments are for the field: the offer is not made before the first cut.
    if (!TutorialStep::Harvested()) return;
    if (auto* ui = Screen()) ui->ShowUIWatchBonusGem(gemBase);
}

void PlayerController::SetPosText(engine::Transform& text) {
    if (auto* anchor = posText.Get()) text.SetParent(anchor, true);
    text.SetLocalScale({1, 1, 1});
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    // The contact is recorded before the dispatch, so an area whose tag has no action is also
    // looked up only once per visit.
    if (AlreadyTouching(other)) return;
    Dispatch(other.gameObject());
}

void PlayerController::Dispatch(engine::GameObject& other) {
    auto* context = GameplayContext::Current();
    if (!context) return;
    if (const AreaAction* area = Features::Area(other.tag())) area->touch(*context, other);
}

// Each run clears the flag on its own clock: a second run started 1 second after the first sees
// the flag cleared 1.5 seconds into its own wait.
engine::Routine PlayerController::AfterTrigger() {
    co_await engine::Wait(kTriggerGuardSeconds);
    isTrigger = false;
}

// An id without an entry, an entry past the end of its list and an empty path all give null; a
// delivery then counts the produce without flying pieces. The pointer goes into the member list,
// so it holds only while that list is unchanged.
const std::string* PlayerController::PieceOf(int id) const {
    int at = ProduceId::Entry(id);
    if (at < 0) return nullptr;
    const std::vector<std::string>& list = ProduceId::IsCrop(id) ? fruit : animal;
    return static_cast<size_t>(at) < list.size() && !list[at].empty() ? &list[at] : nullptr;
}

bool PlayerController::HopOut(const std::string& path, std::function<void(engine::Handle<engine::GameObject>)> landed) {
    if (!engine().templates().Has(path)) return false;
    auto& random = engine().random();
    engine::Vec3 at = transform().position();
    float rotation = random.Range(0.0f, 360.0f);
    // For a player at (10, 5) the piece comes down between x 8.5 and 11.5 and between y 4.2 and
    // 5.2.
    engine::Vec3 spot{at.x + random.Range(-1.5f, 1.5f), at.y + random.Range(-0.8f, 0.2f), 0};
    return PieceFlight::HopOut(engine(), path, at, rotation, spot, 1.5f, 0.4f, std::move(landed));
}

// The parameters are taken by value because the routine resumes after its caller has returned.
engine::Routine PlayerController::FlyInto(engine::Handle<engine::GameObject> piece,
                                          engine::Handle<engine::Transform> target, std::function<void()> landed) {
    co_await engine::Wait(0.2f);
    engine::Handle<PlayerController> self = this;
    PieceFlight::JumpInto(piece, target, 1.5f, 0.5f, [self, landed] {
        // Callbacks such as FlyToQuest's capture a plain this, so landed runs only while the
        // handle still finds the player.
        if (self.Get()) landed();
    });
}

}  // namespace game
