#include "game/ui/UIGameplay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CoinLedger.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/daily/DailyTuning.h"
#include "game/economy/PetController.h"
#include "game/harvest/BladeController.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/services/PlacementKeys.h"
#include "game/services/RateManager.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/TriggerUI.h"
#include "game/ui/kit/KitPanel.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
using GM = GameManager;

// Pieces thrown in one burst.
constexpr int kConfetti = 24;
// BurstAt picks from these with k % 5, so the modulus must follow the number of colours.
constexpr engine::Color kConfettiColors[] = {{0.96f, 0.33f, 0.29f, 1},
                                             {1.0f, 0.80f, 0.20f, 1},
                                             {0.30f, 0.72f, 0.96f, 1},
                                             {0.45f, 0.85f, 0.35f, 1},
                                             {0.85f, 0.45f, 0.95f, 1}};
// Seconds. Gem k leaves at about 0.3 + 0.18 * k, so with three gems the last leaves at 0.66 and
// lands at about 1.46.
constexpr float kWinGemDelay = 0.3f;
constexpr float kWinGemStep = 0.18f;
constexpr float kWinGemFlight = 0.8f;

void ButtonSound() {
    if (auto* a = AudioController::Instance()) a->SoundBtnAll();
}

// A null text is ignored, so callers can pass an unset handle's pointer straight in.
void SetTextNumber(engine::Text* t, int value) {
    if (t) t->text = std::to_string(value);
}

// The anchored position of a UI element, through its rect transform.
engine::RectTransform* RectOf(engine::GameObject* o) { return o ? o->GetComponent<engine::RectTransform>() : nullptr; }
// The scene's player, as the scene was wired.
PlayerController* ThePlayer() {
    // Null when no scene context is current or its player is gone; callers check for it.
    auto* context = GameplayContext::Current();
    return context ? context->player.Get() : nullptr;
}
}  // namespace

// Stage 7 gives "Map/Map7". The number is not checked against the maps that exist.
std::string UIGameplay::MapPath(int stage) { return "Map/Map" + std::to_string(stage); }

// Paired with OnDisable, which names the same owner and event and passes a null callback, since
// nothing is to be called there.
void UIGameplay::OnEnable() {
    EventManager::RegisterListener(
        "AfterAdsFull", EventManager::Listener(this, "AfterAdsFull", [this](const EventParam& p) { AfterAdsFull(p); }));
}

void UIGameplay::OnDisable() {
    EventManager::RemoveListener("AfterAdsFull", EventManager::Listener(this, "AfterAdsFull", nullptr));
}

void UIGameplay::Start() {
    CheckPet();
    CheckShowUIDailyReward();
    if (GM::key_stage == 0)
        if (auto* b = buttonBonusCoin.Get()) b->SetActive(false);
    if (GM::stage >= 3)
        if (auto* w = bgWood.Get()) w->SetActive(true);
    for (auto& part : parts_)
        if (auto* p = part.Get()) p->OnScreenStart();
    AdsVideoController::ShowBanner();
}

void UIGameplay::AddPart(ScreenPart& part) { parts_.emplace_back(&part); }

void UIGameplay::LoadMap() {
    // Stages past the designed 60 grow the table, so each is still reported once per save.
    if (GM::stage >= static_cast<int>(GM::key_playStage.size())) GM::key_playStage.resize(GM::stage + 1, 0);
    if (GM::stage >= 0 && GM::key_playStage[GM::stage] == 0) {
        GM::LogPlayStage(GM::stage);
        GM::key_playStage[GM::stage] = 1;
    }
    // Tests and tools follow a run by this line (the page's log, the bot's stage times).
    engine::Log::Info("playing stage " + std::to_string(GM::stage));
    engine().Instantiate(MapPath(GM::stage), {0, 0, 0}, 0);
}

// Brings back the owned pets at scene start: a level above 0 means owned. The level table may be
// longer than the template list, because InstancePet drops ids it has no template for.
void UIGameplay::CheckPet() {
    for (int id = 0; id < static_cast<int>(GM::levelPet.size()); ++id)
        if (GM::levelPet[id] > 0) InstancePet(id);
}

// Needs the player in place, since the pet appears at an offset from him and is handed his
// transform. Without a player, or with an id outside the template list, nothing is made.
void UIGameplay::InstancePet(int id) {
    auto* player = ThePlayer();
    if (!player || id < 0 || id >= static_cast<int>(pet.size())) return;
    auto& rnd = engine().random();
    engine::Vec3 at = player->transform().position() +
                      engine::Vec3(static_cast<float>(rnd.Range(3, 5)), static_cast<float>(rnd.Range(3, 5)), 0);
    if (auto* created = engine().Instantiate(pet[id], at, 0))
        if (auto* p = created->GetComponent<PetController>()) p->posPlayer = &player->transform();
}

bool UIGameplay::checkDailyReward() const {
    // The reward's own days only: a stored tail is not on the panel.
    for (size_t i = 0; i < GM::bonusDailyRewards.size() && i < static_cast<size_t>(DailyTuning::kBoxes); ++i)
        if (GM::bonusDailyRewards[i] == 1) return true;
    return false;
}

// Opens the panel by itself only while countDailyReward is 0, then sets it to 1, so later calls do
// nothing until it is reset. The button goes straight to ShowUIDailyReward and skips these
// conditions.
void UIGameplay::CheckShowUIDailyReward() {
    if (GM::countDailyReward == 0 && GM::key_stage >= 1 && checkDailyReward()) {
        ShowUIDailyReward();
        GM::countDailyReward = 1;
    }
}

void UIGameplay::Update() {
    float dt = engine().time().deltaTime;
    for (auto& part : parts_)
        if (auto* p = part.Get()) p->OnScreenUpdate(dt);
    SetTextNumber(textCoin.Get(), GM::totalCoin);
    SetTextNumber(textGem.Get(), ShownGems());
    if (auto* w = textWood.Get(); w && w->gameObject().activeInHierarchy()) SetTextNumber(w, GM::totalWood);
    for (size_t i = 0; i < GM::totalFruit.size() && i < textNumberNhiemVu.size(); ++i)
        if (auto* t = textNumberNhiemVu[i].Get(); t && t->gameObject().activeInHierarchy())
            SetTextNumber(t, GM::totalFruit[i]);

    GM::timeAds += dt;
    PaceNotice();
}

void UIGameplay::PaceNotice() {
    // The win's moment has its own interstitial, if the pacing allows one: no notice starts over it.
    if (winGemBase_ >= 0) return;
    if (interstitialOwed) {
        if (StartNotice()) interstitialOwed = false;
        return;
    }
    if (GM::key_stage <= 0) {
        // The first of a run waits longer; the count starts again at each interstitial.
        bool first = AdsVideoController::shownInterstitials().empty();
        if (GM::timeAds >= (first ? timeMaxShowAdsStage0 : timeMaxShowAds)) StartNotice();
    } else if (GM::timeAds >= timeAutoShowAds) {
        if (isAllowShowAds)
            StartNotice();
        else
            GM::timeAds = 0;
    }
}

bool UIGameplay::StartNotice() {
    if (IsInvoking("RunInvokeNotiAds")) return false;
    // A notice announces an advert that will come: none while the pacing holds it back (and a held one
    // is asked again next frame).
    if (AdsVideoController::InterstitialHold() != AdsVideoController::Hold::None) return false;
    ShowNotificationAds();
    return true;
}

void UIGameplay::CheckShowAdsFull() {
    if (GM::key_stage < 1) return;
    if (GM::timeAds >= timeMaxShowAds) StartNotice();
}

// Sets the count before starting RunInvokeNotiAds, which reads it at once. The slide and the count
// run side by side; neither waits for the other.
void UIGameplay::ShowNotificationAds() {
    timeNotiAds = 5;
    if (auto* r = rectNotiAds.Get()) {
        // The tween callbacks hold a handle, not the raw pointer, so they do nothing once the
        // element is destroyed.
        engine::Handle<engine::RectTransform> rect(r);
        engine::Tweens::ToFloat([rect] { return rect.Get() ? rect->anchoredPosition.x : 0.0f; },
                                [rect](float x) {
                                    if (auto* rr = rect.Get()) rr->anchoredPosition.x = x;
                                },
                                -112, 0.25f, engine::Handle<engine::Tracked>(r))
            .SetEase(engine::Ease::OutBack);
    }
    RunInvokeNotiAds();
}

// Calls itself once a second. From 5 it shows 00:05 down to 00:00 in six calls over about five
// seconds; the call that finds 0 slides the notice out and asks for the advert. The fixed "00:0"
// prefix fits single digits only, so a start value above 9 would need another format.
void UIGameplay::RunInvokeNotiAds() {
    if (auto* t = textTimeNotiShowAds.Get()) t->text = "00:0" + std::to_string(static_cast<int>(timeNotiAds));
    if (timeNotiAds > 0) {
        Invoke("RunInvokeNotiAds", 1.0f, [this] { RunInvokeNotiAds(); });
        timeNotiAds -= 1;
        return;
    }
    CancelInvoke("RunInvokeNotiAds");
    if (auto* r = rectNotiAds.Get()) {
        engine::Handle<engine::RectTransform> rect(r);
        engine::Tweens::ToFloat([rect] { return rect.Get() ? rect->anchoredPosition.x : 0.0f; },
                                [rect](float x) {
                                    if (auto* rr = rect.Get()) rr->anchoredPosition.x = x;
                                },
                                160, 0.25f, engine::Handle<engine::Tracked>(r))
            .SetEase(engine::Ease::OutSine);
    }
    ShowAdsFull();
}

void UIGameplay::ShowAdsFull() {
    // A panel opened while the notice counted down: the advert waits for it to close, then is announced
    // again.
    if (AdsVideoController::InterstitialHold() == AdsVideoController::Hold::PanelOpen) {
        interstitialOwed = true;
        return;
    }
    AdsVideoController::ShowAdsFull(PlacementKeys::I_Gameplay);
}

// The promise is opened before the half-second wait, so the gem is already on the ledger if the
// scene ends before it flies. Settling is what adds it to the total, held at the int limit.
void UIGameplay::AfterAdsFull(const EventParam&) {
    bonusGems_.push_back(HandOverLedger::Open([] { Saturating::AddTo(GM::totalGem, 1); }));
    Invoke("InstanceGemFly", 0.5f, [this] { InstanceGemFly(); });
}

// Settles the promises still waiting for a flight. A gem in flight has already left this list; its
// id is held by the flight's completion callback.
void UIGameplay::OnDestroy() {
    for (HandOverLedger::Id id : bonusGems_) HandOverLedger::Settle(id);
    bonusGems_.clear();
}

void UIGameplay::InstanceGemFly() {
    // The oldest promise flies; without one (a direct call) the gem is a gift of its own.
    HandOverLedger::Id id = 0;
    // Taken off the list before the flight, so OnDestroy does not handle an id that the flight now
    // carries. Several adverts in a row are served in the order they were promised.
    if (!bonusGems_.empty()) {
        id = bonusGems_.front();
        bonusGems_.erase(bonusGems_.begin());
    } else {
        id = HandOverLedger::Open([] { Saturating::AddTo(GM::totalGem, 1); });
    }
    // Both anchors are needed: one to hang the gem under, the other to aim at.
    auto* parent = pointFixAll.Get();
    auto* target = pointGem.Get();
    engine::GameObject* gem = parent && target ? engine().Instantiate(gemFly, parent) : nullptr;
    if (!gem) {
        // Nothing to fly: the gem is still the player's.
        HandOverLedger::Settle(id);
        return;
    }
    gem->transform().SetLocalScale({1, 1, 1});
    gem->transform().SetLocalPosition({0, 0, 0});
    // UI positions are canvas units: the flight ends on the gem counter's centre, seen from the
    // full-screen anchor the gem starts in.
    engine::Vec2 to = FixAllPointOf(*target);
    engine::Handle<engine::GameObject> flying(gem);
    engine::Tweens::LocalMove(gem->transform(), {to.x, to.y, 0}, 1.0f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([flying, id] {
            // Captures the id and not the screen, so the credit does not depend on the screen or
            // the gem object still being there.
            HandOverLedger::Settle(id);
            if (auto* g = flying.Get()) g->engine().Destroy(g);
        });
}

// A base of -1 means no win is being celebrated, and the real total shows.
int UIGameplay::ShownGems() const {
    if (winGemBase_ < 0) return GM::totalGem;
    // In long long: a counter at the top of the int range still takes its three.
    long long landed = static_cast<long long>(winGemBase_) + winGemsLanded_;
    // The real total is the lower bound. With base 10 and two gems landed it shows 12 while the
    // total is still 10; once the total reaches 13 it shows 13 and the remaining landings change
    // nothing until they pass it.
    return static_cast<int>(std::clamp<long long>(landed, GM::totalGem, std::numeric_limits<int>::max()));
}

// Goes from world to screen to canvas, then subtracts the anchor's centre, because a gem's local
// position counts from there. For an anchor 1080 wide starting at 0, a point at x 800 gives 800 -
// 540 = 260. If the camera, rect or canvas is missing the result is {0, 0}, the anchor's own
// centre.
engine::Vec2 UIGameplay::FixAllPointOf(engine::Vec3 world) const {
    auto* fixAll = pointFixAll.Get();
    auto* camera = engine::Camera::Main(engine());
    auto* rect = fixAll ? fixAll->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* canvas = fixAll ? fixAll->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    if (!camera || !rect || !canvas) return {};
    engine::Vec2 at = canvas->ScreenToCanvas(camera->WorldToScreen(world));
    engine::Rect a = rect->CanvasRect();
    return {at.x - (a.x + a.w / 2), at.y - (a.y + a.h / 2)};
}

// Both rects are already in canvas units, so no camera is involved. With the anchor's centre at
// 540, a counter at x 900 and 100 wide gives 950 - 540 = 410.
engine::Vec2 UIGameplay::FixAllPointOf(engine::Transform& ui) const {
    auto* fixAll = pointFixAll.Get();
    auto* from = fixAll ? RectOf(&fixAll->gameObject()) : nullptr;
    auto* dest = RectOf(&ui.gameObject());
    if (!from || !dest) return {};
    engine::Rect a = from->CanvasRect(), b = dest->CanvasRect();
    return {b.x + b.w / 2 - (a.x + a.w / 2), b.y + b.h / 2 - (a.y + a.h / 2)};
}

// Shows the win but does not pay it: nothing on this path writes the gem total, so the caller
// remains responsible for the credit. The base is taken before any gem lands, and from then on
// ShownGems counts from it.
void UIGameplay::CelebrateWin(engine::Vec3 gate, int gems) {
    if (winGemBase_ < 0) winGemBase_ = GM::totalGem;
    winGemsLanded_ = 0;
    // The stage is over: the stick goes, as under a panel.
    if (auto* t = triggerUI.Get())
        if (auto* stick = t->joytickObject.Get()) stick->SetActive(false);
    BurstAt(gate);
    if (auto* banner = winBanner.Get()) {
        // Activated and shrunk in the same call, so the banner is first seen small and then grows,
        // overshooting slightly before it settles at full size.
        banner->SetActive(true);
        banner->transform().SetLocalScale({0.2f, 0.2f, 1});
        engine::Tweens::Scale(banner->transform(), 1.0f, 0.45f).SetEase(engine::Ease::OutBack);
    }
    StartRoutine(WinGems(gate, gems));
}

// Takes its arguments by value because they must outlive the waits. A count of 0 or less launches
// nothing.
engine::Routine UIGameplay::WinGems(engine::Vec3 gate, int gems) {
    co_await engine::Wait(kWinGemDelay);
    for (int k = 0; k < gems; ++k) {
        // Where the gate shows now: the camera may still be catching up with the player.
        FlyWinGem(FixAllPointOf(gate));
        co_await engine::Wait(kWinGemStep);
    }
}

// Purely visual: the pieces it makes remove themselves, and no state of the screen changes. A
// template that yields no object is skipped.
void UIGameplay::BurstAt(engine::Vec3 gate) {
    engine::Engine& e = engine();
    // The confetti draws from a source of its own: a look must not change what the run's seed plays.
    engine::Random random(static_cast<std::uint64_t>(e.time().frameCount));
    // A flash over the gate, and confetti thrown up and out of it.
    if (engine::GameObject* flash = e.Instantiate(kWinFlash, gate + engine::Vec3{0, 1, 0})) {
        flash->transform().SetLocalScale({0.4f, 0.4f, 1});
        engine::Tweens::Scale(flash->transform(), 5.0f, 0.6f).SetEase(engine::Ease::OutSine);
        if (auto* s = flash->GetComponent<engine::SpriteRenderer>()) {
            engine::Handle<engine::SpriteRenderer> h(s);
            // The fade waits 0.2 seconds and lasts 0.4, so it ends at 0.6 together with the growth
            // and the Destroy below. Changing one of these times means changing the others.
            engine::Tweens::FadeAlpha([h] { return h ? h->color : engine::Color{}; },
                                      [h](engine::Color c) {
                                          if (auto* r = h.Get()) r->color = c;
                                      },
                                      0, 0.4f, engine::Handle<engine::Tracked>(s))
                .SetDelay(0.2f);
        }
        e.Destroy(flash, 0.6f);
    }
    for (int k = 0; k < kConfetti; ++k) {
        engine::GameObject* piece = e.Instantiate(kWinConfetti, gate + engine::Vec3{0, 1, 0});
        if (!piece) continue;
        if (auto* s = piece->GetComponent<engine::SpriteRenderer>()) s->color = kConfettiColors[k % 5];
        piece->transform().SetRotation(random.Range(0.0f, 360.0f));
        // The landing point is measured from the gate itself, while the piece starts one unit
        // above it.
        engine::Vec3 to = gate + engine::Vec3{random.Range(-3.5f, 3.5f), random.Range(-2.5f, 1.5f), 0};
        float seconds = random.Range(0.9f, 1.4f);
        engine::Tweens::Jump(piece->transform(), to, random.Range(2.0f, 4.0f), 1, seconds)
            .SetEase(engine::Ease::OutSine);
        // The angle is tweened as a plain number, so a piece can turn up to one and a half times
        // (540 degrees) either way instead of taking the shortest way round.
        engine::Tweens::ToFloat(
            [t = engine::Handle<engine::Transform>(&piece->transform())] { return t.Get() ? t->rotation() : 0.0f; },
            [t = engine::Handle<engine::Transform>(&piece->transform())](float r) {
                if (auto* tr = t.Get()) tr->SetRotation(r);
            },
            piece->transform().rotation() + random.Range(-540.0f, 540.0f), seconds,
            engine::Handle<engine::Tracked>(&piece->transform()));
        // The same duration as the jump and the spin, so the piece goes when it lands.
        e.Destroy(piece, seconds);
    }
}

// Launches one won gem from a point given relative to the full-screen anchor. Unlike
// InstanceGemFly it opens no ledger promise; landing only raises the shown count.
void UIGameplay::FlyWinGem(engine::Vec2 from) {
    auto* parent = pointFixAll.Get();
    auto* target = pointGem.Get();
    engine::GameObject* gem = parent && target ? engine().Instantiate(gemFly, parent) : nullptr;
    engine::Handle<UIGameplay> self(this);
    // Shared by the normal landing and the case without a flight. It holds the screen by handle,
    // as the flight may finish after the screen is gone.
    auto landed = [self] {
        auto* ui = self.Get();
        if (!ui) return;
        ++ui->winGemsLanded_;
        if (auto* t = ui->textGem.Get()) {
            engine::Transform& pill = t->transform();
            // Set to the larger size at once and eased back, so each landing gives the counter a
            // short pulse.
            pill.SetLocalScale({1.25f, 1.25f, 1});
            engine::Tweens::Scale(pill, 1.0f, 0.2f).SetEase(engine::Ease::OutSine);
        }
    };
    // Without a flying object the gem counts as landed right away, so the shown count still
    // reaches the full win.
    if (!gem) {
        landed();
        return;
    }
    gem->transform().SetLocalScale({1.3f, 1.3f, 1});
    gem->transform().SetLocalPosition({from.x, from.y, 0});
    engine::Vec2 to = FixAllPointOf(*target);
    engine::Handle<engine::GameObject> flying(gem);
    engine::Tweens::Scale(gem->transform(), 1.0f, kWinGemFlight);
    engine::Tweens::LocalMove(gem->transform(), {to.x, to.y, 0}, kWinGemFlight)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([flying, landed] {
            landed();
            if (auto* g = flying.Get()) g->engine().Destroy(g);
        });
}

void UIGameplay::VideoSuccess(AdsRewardType typeAdsReward) {
    if (typeAdsReward == AdsRewardType::IncreaseCoin) VideoSuccessIncreaseCoin();
}

void UIGameplay::OpenPanel(const std::string& path, const std::function<void(engine::GameObject&)>& hand) {
    const PanelTemplate* registered = Features::Panel(path);
    if (!registered) {
        engine::Log::Error("no feature registers a panel at \"" + path + "\"");
        return;
    }
    const bool bottom = registered->place == PanelPlace::Bottom;
    engine::Transform* point = bottom ? pointLowerCenter.Get() : pointFixAll.Get();
    // A panel already up is not stacked a second time (a second gem zombie cut while its offer
    // shows, an area brushed again): the one showing stays.
    if (OpenCopyOf(path, point)) return;
    engine::GameObject* panel = engine().Instantiate(path, point);
    if (!panel) return;
    if (auto* p = panel->GetComponent<GameplayPanel>()) p->SetParam(this);
    if (hand) hand(*panel);
    if (bottom)
        SetChild(panel, point, {0, SlidePanel::kHiddenY});
    else
        SetChildMiddle(panel, point);
}

// Compares the last part of the path with the names of the anchor's direct children:
// "UIGameplay/systemShop" looks for "systemShop". A path without a slash is used whole, since npos
// + 1 wraps to 0. A panel needs a KitPanel to be found, and one that is closing does not count, so
// reopening during the close makes a fresh copy.
engine::GameObject* UIGameplay::OpenCopyOf(const std::string& path, engine::Transform* point) {
    if (!point) return nullptr;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    for (engine::Transform* child : point->children()) {
        engine::GameObject& o = child->gameObject();
        if (o.name() != name) continue;
        if (auto* panel = o.GetComponent<KitPanel>(); panel && !panel->closing()) return &o;
    }
    return nullptr;
}

// The anchored position is written last, so it overrides the zeroed local position. An object
// without a rect transform simply stays at the anchor's origin.
void UIGameplay::SetChild(engine::GameObject* child, engine::Transform* point, engine::Vec2 posStart) {
    if (!child) return;
    child->transform().SetParent(point, false);
    child->transform().SetLocalPosition({0, 0, 0});
    child->transform().SetLocalScale({1, 1, 1});
    if (auto* r = RectOf(child)) r->anchoredPosition = posStart;
}

// Unlike SetChild, this also clears sizeDelta, so the size set in the template does not carry
// over.
void UIGameplay::SetChildMiddle(engine::GameObject* child, engine::Transform* point) {
    if (!child) return;
    child->transform().SetParent(point, false);
    child->transform().SetLocalPosition({0, 0, 0});
    child->transform().SetLocalScale({1, 1, 1});
    if (auto* r = RectOf(child)) {
        r->anchoredPosition = {0, 0};
        r->sizeDelta = {0, 0};
    }
}

void UIGameplay::OnclickSetting() {
    ButtonSound();
    ShowUISetting();
}

void UIGameplay::OnclickDailyReward() {
    ButtonSound();
    ShowUIDailyReward();
}

void UIGameplay::OnclickRate() {
    ButtonSound();
    RateManager::OpenStore();
}

// The screen passes itself as the receiver; the payout comes back through VideoSuccess.
void UIGameplay::OnclickShowAdsIncreaseCoin() {
    ButtonSound();
    AdsVideoController::ShowAdsRewardIncreaseCoin(*this);
}

void UIGameplay::OnclickAddCoin() {
    if (GM::isTest) CoinLedger::Pay(CoinSource::Gifts, 1000000);
}

void UIGameplay::OnclickAddGem() {
    if (GM::isTest) Saturating::AddTo(GM::totalGem, 1000);
}

// The forwarders from here on do nothing when their target is missing, so panels need no checks of
// their own.
void UIGameplay::TriggerUIShow() {
    if (auto* t = triggerUI.Get()) t->Show();
}
void UIGameplay::TriggerUIShowNoBlade() {
    if (auto* t = triggerUI.Get()) t->ShowNoBlade();
}
void UIGameplay::TriggerBackCameraFollow() {
    if (auto* t = triggerUI.Get()) t->BackCameraFollow();
}
void UIGameplay::TriggerHide() {
    if (auto* t = triggerUI.Get()) t->Hide();
}
void UIGameplay::BladeConUpgradeSpdSpin() {
    if (auto* b = bladeCon.Get()) b->UpgradeSpdSpin();
}
void UIGameplay::BladeConUpgradeNumber() {
    if (auto* b = bladeCon.Get()) b->UpgradeNumber();
}
void UIGameplay::BladeConUpgradeSize() {
    if (auto* b = bladeCon.Get()) b->UpgradeSize();
}
void UIGameplay::BladeConSetEvolve() {
    if (auto* b = bladeCon.Get()) b->SetEvolve();
}
void UIGameplay::BladeInstaceEffect() {
    if (auto* b = bladeCon.Get()) b->InstaceEffect();
}
void UIGameplay::JoytickUpgradeSpeed() {
    if (auto* j = joytickCon.Get()) j->UpgradeSpeed();
}
void UIGameplay::JoytickTrySkin(int _idSkin) {
    if (auto* j = joytickCon.Get()) j->TrySkin(_idSkin);
}
void UIGameplay::JoytickChangeSkin(int _idSkin) {
    if (auto* j = joytickCon.Get()) j->ChangeSkin(_idSkin);
}
// Goes to the stick, not the player: it applies the currently stored skin id again.
void UIGameplay::PlayerConChangeInfo() {
    if (auto* j = joytickCon.Get()) j->CheckSkin(GM::idSkin);
}
void UIGameplay::PlayerConSetMaxCapacity() {
    // The player is looked up through the scene context on each call, not kept in a field like the
    // blade and the stick.
    if (auto* p = ThePlayer()) p->SetMaxCapacity();
}
void UIGameplay::PlayerConDropCoin(int _coinDrop) {
    if (auto* p = ThePlayer()) p->DropCoinFacetory(_coinDrop);
}
void UIGameplay::PlayerConOpenSellFarmer() {
    if (auto* p = ThePlayer()) p->OpenFarmerShop();
}
void UIGameplay::PlayerConOpenQuestFarmer() {
    if (auto* p = ThePlayer()) p->OpenFarmerQuest();
}

void UIGameplay::SetActiveHpBoss(bool isEnable) {
    if (auto* b = hpBossBar.Get()) b->SetActive(isEnable);
}

// The value goes to the bar as given, so the caller supplies a fraction from 0 to 1.
void UIGameplay::SetImageHpBoss(float value) {
    if (auto* i = hpBoss.Get()) i->fillAmount = value;
}

void UIGameplay::SetActiveDirectionBoss(bool isEnable) {
    if (auto* d = directionBoss.Get()) d->SetActive(isEnable);
}

// Does nothing while the arrow is hidden, so SetActiveDirectionBoss(true) has to come first. The
// angle of the vector is lowered by 90 degrees because an unrotated arrow points up: a boss
// straight to the right gives 0 - 90 = -90, one straight above gives 90 - 90 = 0.
void UIGameplay::DirectionArrow(engine::Transform& bossPos) {
    auto* d = directionBoss.Get();
    auto* arrow = arrowParent.Get();
    if (!d || !d->activeInHierarchy() || !arrow) return;
    // The arrow lives on the screen: find where its pivot stands in the world, through the canvas
    // and the camera, to aim it at the boss.
    engine::Vec3 a = arrow->position();
    auto* rect = arrow->gameObject().GetComponent<engine::RectTransform>();
    auto* canvas = arrow->gameObject().GetComponentInParent<engine::Canvas>();
    auto* camera = engine::Camera::Main(engine());
    // If the rect, canvas or camera is missing, the arrow's own position is used as the starting
    // point instead.
    if (rect && canvas && camera) {
        engine::Rect r = rect->CanvasRect();
        engine::Vec2 screen = canvas->CanvasToScreen().Apply({r.x + r.w / 2, r.y + r.h / 2});
        a = camera->ScreenToWorld(screen);
    }
    engine::Vec3 to = bossPos.position() - engine::Vec3{a.x, a.y, 0};
    // The arrow's up direction points along the vector.
    arrow->SetRotation(std::atan2(to.y, to.x) * engine::kRadToDeg - 90);
}

}  // namespace game
