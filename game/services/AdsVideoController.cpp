/*
 * Keeps adverts of both formats loading, decides when an interstitial may show and routes a
 * finished rewarded advert to the panel that asked. Static calls reach the advert service through
 * the live controller or the current engine, while the controller owns the listeners that reload.
 * A rewarded request passes through Request, which records kind and panel, to ShowAdsRewardChinh;
 * the reward listener later calls VideoSuccess, which pays by that record. The unit ids must be
 * set before OnEnable reads them.
 */
#include "game/services/AdsVideoController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdvertSettings.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AttributionService.h"
#include "engine/services/SocialService.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/player/TutorialStep.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/PauseController.h"
#include "game/ui/kit/KitPanel.h"
#include "game/wiring/Features.h"

namespace game {

// The kind of the latest request that Features has a row for. The reward listener passes no kind
// along, so VideoSuccess pays by this value.
AdsRewardType AdsVideoController::typeAdsReward = AdsRewardType::UpgradeBlade;
std::string AdsVideoController::adUnitId;
std::string AdsVideoController::adRewardUnitId;
std::string AdsVideoController::bannerAdUnitId;

void AdsVideoController::ApplySettings(const engine::AdvertSettings& settings) {
    adUnitId = settings.interstitialUnitId;
    adRewardUnitId = settings.rewardedUnitId;
    bannerAdUnitId = settings.bannerUnitId;
}

// Capping the exponent keeps the power small however long the failures go on: 10 failures give 2^6
// = 64 s.
float AdsVideoController::RetryDelay(int failures) { return std::pow(2.0f, static_cast<float>(std::min(6, failures))); }

// Static requests can come while no controller exists, so the current engine is the fallback. The
// result can be null, and callers must allow for that.
engine::AdvertService* AdsVideoController::Service() {
    if (auto* s = singleton_.Get()) return s->engine().GetService<engine::AdvertService>();
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->GetService<engine::AdvertService>() : nullptr;
}

void AdsVideoController::SendAttribution(const std::string& eventName) {
    auto* e = engine::Engine::CurrentOrNull();
    if (auto* a = e ? e->GetService<engine::AttributionService>() : nullptr) a->SendEvent(eventName);
}

// The first instance wins: a later one destroys its own object and returns before it can start the
// analytics check or the social SDK again.
void AdsVideoController::OnCreate() {
    if (AdsVideoController* other = singleton_.Get(); other && other != this) {
        engine().Destroy(&gameObject());
        return;
    }
    singleton_ = this;
    StartAnalyticsCheck();
    StartSocial();
    engine().screen().sleepTimeout = -1;
    engine().KeepAcrossLoads(&gameObject());
}

void AdsVideoController::StartAnalyticsCheck() {
    auto* analytics = engine().GetService<engine::AnalyticsService>();
    if (!analytics) return;
    // May answer on a worker thread: it writes the atomic flag and logs, nothing else.
    analytics->CheckAvailabilityAsync([](engine::AnalyticsStatus status) {
        bool available = status == engine::AnalyticsStatus::Available;
        GameManager::isAvailableAnalytics = available;
        if (!available)
            engine::Log::Error(std::string("analytics: could not resolve all dependencies: ") +
                               engine::ToString(status));
    });
}

void AdsVideoController::StartSocial() {
    auto* social = engine().GetService<engine::SocialService>();
    if (!social) return;
    if (social->IsInitialised()) {
        social->ActivateApp();
        return;
    }
    // The callbacks capture the engine, not this controller, so they do not rely on the controller
    // still existing when the SDK answers; the engine must outlive them.
    engine::Engine* e = &engine();
    social->Init(
        [e] {
            auto* s = e->GetService<engine::SocialService>();
            if (s && s->IsInitialised())
                s->ActivateApp();
            else
                engine::Log::Error("social: failed to initialise the SDK");
        },
        // The game stands still while the platform covers it (and while the player pauses it).
        [e](bool isGameShown) { PauseController::GameShown(*e, isGameShown); });
}

void AdsVideoController::OnEnable() {
    // A copy turned away in OnCreate stops here; otherwise a second set of listeners would reload
    // and pay for the same advert again.
    if (singleton_.Get() != this) return;
    engine::AdvertService* service = Service();
    if (!service) return;

    engine::AdvertListener inter;
    inter.loaded = [this](const engine::AdInfo&) { retryAttempt = 0; };
    inter.loadFailed = [this](const std::string&, const engine::AdError&) { OnInterstitialLoadFailed(); };
    // After a display, failed or finished, the next advert is requested at once; only failed loads
    // go through the growing delay.
    inter.displayFailed = [this](const engine::AdInfo&, const engine::AdError&) { LoadInterstitial(); };
    inter.hidden = [this](const engine::AdInfo&) { LoadInterstitial(); };
    interstitialListener_ = service->AddListener(engine::AdFormat::Interstitial, std::move(inter));

    engine::AdvertListener rewarded;
    rewarded.loaded = [this](const engine::AdInfo&) { retryAttemptRev = 0; };
    rewarded.loadFailed = [this](const std::string&, const engine::AdError&) { OnRewardedLoadFailed(); };
    rewarded.displayFailed = [this](const engine::AdInfo&, const engine::AdError&) { LoadRewardedAd(); };
    rewarded.hidden = [this](const engine::AdInfo&) { LoadRewardedAd(); };
    rewarded.rewardReceived = [](const engine::AdInfo&, const engine::AdReward&) {
        VideoSuccess();
        SendAttribution("af_rewarded_ad_displayed");
    };
    rewardedListener_ = service->AddListener(engine::AdFormat::Rewarded, std::move(rewarded));

    service->CreateBanner(bannerAdUnitId, engine::BannerPosition::BottomCenter);
    service->SetBannerBackgroundColor(bannerAdUnitId, engine::Color{0, 0, 0, 0});
    LoadRewardedAd();
    LoadInterstitial();
}

void AdsVideoController::OnDisable() {
    engine::AdvertService* service = Service();
    if (service) {
        // The listeners hold a pointer to this controller, so they have to go before it does. An
        // id of 0 means none was added, and zeroing both afterwards keeps a second disable from
        // removing them again.
        if (interstitialListener_) service->RemoveListener(interstitialListener_);
        if (rewardedListener_) service->RemoveListener(rewardedListener_);
    }
    interstitialListener_ = rewardedListener_ = 0;
}

void AdsVideoController::LoadInterstitial() {
    if (auto* s = Service()) s->LoadInterstitial(adUnitId);
}

void AdsVideoController::LoadRewardedAd() {
    if (auto* s = Service()) s->LoadRewarded(adRewardUnitId);
}

void AdsVideoController::OnInterstitialLoadFailed() {
    // Counted before the delay is worked out, so the first failure waits 2 s and the third 8 s; a
    // successful load sets the count back to 0.
    ++retryAttempt;
    Invoke("LoadInterstitial", RetryDelay(retryAttempt), [this] { LoadInterstitial(); });
}

void AdsVideoController::OnRewardedLoadFailed() {
    // Rewarded loads have a count of their own, so failures of one format do not lengthen the
    // other's wait.
    ++retryAttemptRev;
    Invoke("LoadRewardedAd", RetryDelay(retryAttemptRev), [this] { LoadRewardedAd(); });
}

void AdsVideoController::Request(AdsRewardType type, AdsRewardReceiver& panel, size_t variant) {
    RewardKind* kind = Features::Reward(type);
    if (!kind) return;
    // Kind and panel are recorded before the show, so the payout finds them when it arrives.
    // Setting the slot also drops a payout left by an earlier request of the same kind.
    typeAdsReward = type;
    kind->slot.Set(panel);
    // A variant without a placement (an unknown booster id) is recorded but shows nothing.
    if (variant < kind->placements.size()) ShowAdsRewardChinh(kind->placements[variant]);
}

using Type = AdsRewardType;
void AdsVideoController::ShowAdsRewardUpgradeBlade(AdsRewardReceiver& p) { Request(Type::UpgradeBlade, p); }
void AdsVideoController::ShowAdsRewardUpgradeCapacity(AdsRewardReceiver& p) { Request(Type::UpgradeCapacity, p); }
void AdsVideoController::ShowAdsRewardEvolve(AdsRewardReceiver& p) { Request(Type::EvolveBlade, p); }
void AdsVideoController::ShowAdsRewardUpgradeDelivery(AdsRewardReceiver& p) { Request(Type::UpgradeDelivery, p); }
void AdsVideoController::ShowAdsRewardDeliverySell(AdsRewardReceiver& p) { Request(Type::DeliverySell, p); }
void AdsVideoController::ShowAdsRewardDeliveryQuest(AdsRewardReceiver& p) { Request(Type::DeliveryQuest, p); }
void AdsVideoController::ShowAdsRewardBooster(int _idBooster, AdsRewardReceiver& p) {
    // Id 0 picks the first booster placement. A negative id becomes the largest index, which fails
    // Request's bounds check, so nothing shows.
    Request(Type::Booster, p, _idBooster < 0 ? SIZE_MAX : static_cast<size_t>(_idBooster));
}
void AdsVideoController::ShowAdsRewardIncreaseCoin(AdsRewardReceiver& p) { Request(Type::IncreaseCoin, p); }
void AdsVideoController::ShowAdsRewardBonusGem(AdsRewardReceiver& p) { Request(Type::BonusGem, p); }
void AdsVideoController::ShowAdsRewardSkinBooster(AdsRewardReceiver& p) { Request(Type::SkinBooster, p); }
void AdsVideoController::ShowAdsRewardPet(AdsRewardReceiver& p) { Request(Type::Pet, p); }
void AdsVideoController::ShowAdsRewardBonusKillBoss(AdsRewardReceiver& p) { Request(Type::BonusKillBoss, p); }

void AdsVideoController::ShowAdsRewardChinh(const std::string& placementKey) {
    // Sent even when no advert is ready, while the api_called event goes out only just before a
    // show, so the gap between the two counts requests that went unserved.
    SendAttribution("af_rewarded_ad_eligible");
    engine::AdvertService* s = Service();
    if (!s || !s->IsRewardedReady(adRewardUnitId)) return;
    SendAttribution("af_rewarded_api_called");
    s->ShowRewarded(adRewardUnitId, placementKey);
}

// Readiness is tested last, so NotReady means the other rules have all passed, which ShowAdsFull
// relies on. The time test is strict: 119.9 s of play gives TooSoon, exactly 120 s passes.
AdsVideoController::Hold AdsVideoController::InterstitialHold() {
    if (GameManager::tutorial < TutorialStep::kDone) return Hold::BeforeFirstSale;
    if (GameManager::timeAds < kMinSecondsBetween) return Hold::TooSoon;
    if (auto* e = engine::Engine::CurrentOrNull(); e && e->FindFirst<KitPanel>()) return Hold::PanelOpen;
    engine::AdvertService* s = Service();
    if (!s || !s->IsInterstitialReady(adUnitId)) return Hold::NotReady;
    return Hold::None;
}

const char* AdsVideoController::NameOf(Hold hold) {
    switch (hold) {
        case Hold::None:
            return "none";
        case Hold::BeforeFirstSale:
            return "before the first sale";
        case Hold::TooSoon:
            return "too soon";
        case Hold::PanelOpen:
            return "a panel is open";
        case Hold::NotReady:
            return "none ready";
    }
    return "";
}

// The reference points into the live controller, so it must not be kept beyond the controller's
// life; with no controller it is a shared empty list.
const std::vector<AdsVideoController::ShownInterstitial>& AdsVideoController::shownInterstitials() {
    static const std::vector<ShownInterstitial> none;
    AdsVideoController* c = singleton_.Get();
    return c ? c->shown_ : none;
}

bool AdsVideoController::ShowAdsFull(const std::string& placementKey) {
    Hold hold = InterstitialHold();
    // Held back by the pacing, the moment was never one for an advert; only a missing advert counts
    // as an eligible moment that went unserved.
    if (hold != Hold::None && hold != Hold::NotReady) return false;
    SendAttribution("af_inters_ad_eligible");
    if (hold == Hold::NotReady) return false;
    // Hold::None means InterstitialHold has just found a service with an advert ready, so s is
    // used without a null check.
    engine::AdvertService* s = Service();
    SendAttribution("af_inters_api_called");
    EventManager::TriggerEvent("AfterAdsFull");
    if (AdsVideoController* c = singleton_.Get()) {
        // Recorded and logged before timeAds is set to 0 below, or the play seconds would read 0.
        c->shown_.push_back({placementKey, c->engine().time().time, GameManager::timeAds});
        char line[160];
        std::snprintf(line, sizeof line,
                      "adverts: interstitial %s at %.1f s of game time, %.1f s of play after the last",
                      placementKey.c_str(), c->engine().time().time, GameManager::timeAds);
        engine::Log::Info(line);
    }
    GameManager::timeAds = 0;
    s->ShowInterstitial(adUnitId, placementKey);
    SendAttribution("af_inters_displayed");
    return true;
}

void AdsVideoController::ShowBanner() {
    if (auto* s = Service()) s->ShowBanner(bannerAdUnitId);
}

void AdsVideoController::VideoSuccess() {
    // A panel closed before the payout gets nothing (unless it left its payout behind); the advert
    // still counts.
    if (RewardKind* kind = Features::Reward(typeAdsReward)) kind->slot.Pay(typeAdsReward);
    TimeShowAdsSuccess();
}

void AdsVideoController::LeavePayout(AdsRewardType type, std::function<void()> payout) {
    // The payout must be left after Request, whose Set clears the slot's earlier one. For a kind
    // with no row it is dropped silently.
    if (RewardKind* kind = Features::Reward(type)) kind->slot.LeavePayout(std::move(payout));
}

void AdsVideoController::TimeShowAdsSuccess() {
    Saturating::AddTo(GameManager::totalWatchAds, 1);
    // A watched rewarded advert pushes the next interstitial back by up to 20 s of play: 130
    // becomes 110, under the 120 needed, while 15 would become -5 and is raised to 0.
    GameManager::timeAds -= 20;
    if (GameManager::timeAds < 0) GameManager::timeAds = 0;
}

}  // namespace game
