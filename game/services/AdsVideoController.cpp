#include "game/services/AdsVideoController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/AdvertSettings.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/services/PlacementKeys.h"

namespace game {

int AdsVideoController::typeAdsReward = 0;
std::string AdsVideoController::adUnitId;
std::string AdsVideoController::adRewardUnitId;
std::string AdsVideoController::bannerAdUnitId;
AdsVideoController::Asker AdsVideoController::systemUpgrade;
AdsVideoController::Asker AdsVideoController::systemDelivery;
AdsVideoController::Asker AdsVideoController::systemBooster;
AdsVideoController::Asker AdsVideoController::uiGameplay;
AdsVideoController::Asker AdsVideoController::systemWatchGem;
AdsVideoController::Asker AdsVideoController::systemWatchReward;
AdsVideoController::Asker AdsVideoController::systemSkinBooster;
AdsVideoController::Asker AdsVideoController::systemShop;

AdsVideoController::Asker::Asker(AdsRewardReceiver& receiver)
    : component_(dynamic_cast<engine::Component*>(&receiver)), receiver_(&receiver) {}

void AdsVideoController::ApplySettings(const engine::AdvertSettings& settings) {
    adUnitId = settings.interstitialUnitId;
    adRewardUnitId = settings.rewardedUnitId;
    bannerAdUnitId = settings.bannerUnitId;
}

float AdsVideoController::RetryDelay(int failures) { return std::pow(2.0f, static_cast<float>(std::min(6, failures))); }

engine::AdvertService* AdsVideoController::Service() {
    if (auto* s = singleton_.Get()) return s->engine().GetService<engine::AdvertService>();
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->GetService<engine::AdvertService>() : nullptr;
}

void AdsVideoController::OnCreate() {
    if (AdsVideoController* other = singleton_.Get(); other && other != this) {
        engine().Destroy(&gameObject());
        return;
    }
    singleton_ = this;
    engine().screen().sleepTimeout = -1;
    engine().KeepAcrossLoads(&gameObject());
}

void AdsVideoController::OnEnable() {
    if (singleton_.Get() != this) return;
    engine::AdvertService* service = Service();
    if (!service) return;

    engine::AdvertListener inter;
    inter.loaded = [this](const engine::AdInfo&) { retryAttempt = 0; };
    inter.loadFailed = [this](const std::string&, const engine::AdError&) { OnInterstitialLoadFailed(); };
    inter.displayFailed = [this](const engine::AdInfo&, const engine::AdError&) { LoadInterstitial(); };
    inter.hidden = [this](const engine::AdInfo&) { LoadInterstitial(); };
    interstitialListener_ = service->AddListener(engine::AdFormat::Interstitial, std::move(inter));

    engine::AdvertListener rewarded;
    rewarded.loaded = [this](const engine::AdInfo&) { retryAttemptRev = 0; };
    rewarded.loadFailed = [this](const std::string&, const engine::AdError&) { OnRewardedLoadFailed(); };
    rewarded.displayFailed = [this](const engine::AdInfo&, const engine::AdError&) { LoadRewardedAd(); };
    rewarded.hidden = [this](const engine::AdInfo&) { LoadRewardedAd(); };
    rewarded.rewardReceived = [](const engine::AdInfo&, const engine::AdReward&) { VideoSuccess(); };
    rewardedListener_ = service->AddListener(engine::AdFormat::Rewarded, std::move(rewarded));

    service->CreateBanner(bannerAdUnitId, engine::BannerPosition::BottomCenter);
    service->SetBannerBackgroundColor(bannerAdUnitId, engine::Color{0, 0, 0, 0});
    LoadRewardedAd();
    LoadInterstitial();
}

void AdsVideoController::OnDisable() {
    engine::AdvertService* service = Service();
    if (service) {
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
    ++retryAttempt;
    Invoke("LoadInterstitial", RetryDelay(retryAttempt), [this] { LoadInterstitial(); });
}

void AdsVideoController::OnRewardedLoadFailed() {
    ++retryAttemptRev;
    Invoke("LoadRewardedAd", RetryDelay(retryAttemptRev), [this] { LoadRewardedAd(); });
}

void AdsVideoController::Request(int type, Asker& slot, AdsRewardReceiver& panel, const std::string& placement) {
    typeAdsReward = type;
    slot = Asker(panel);
    ShowAdsRewardChinh(placement);
}

void AdsVideoController::ShowAdsRewardUpgradeBlade(AdsRewardReceiver& p) {
    Request(0, systemUpgrade, p, PlacementKeys::R_UpgradeBlade);
}
void AdsVideoController::ShowAdsRewardUpgradeCapacity(AdsRewardReceiver& p) {
    Request(1, systemUpgrade, p, PlacementKeys::R_UpgradeCapacity);
}
void AdsVideoController::ShowAdsRewardEvolve(AdsRewardReceiver& p) {
    Request(2, systemUpgrade, p, PlacementKeys::R_EvolveBlade);
}
void AdsVideoController::ShowAdsRewardUpgradeDelivery(AdsRewardReceiver& p) {
    Request(3, systemUpgrade, p, PlacementKeys::R_UpgradeDelivery);
}
void AdsVideoController::ShowAdsRewardDeliverySell(AdsRewardReceiver& p) {
    Request(4, systemDelivery, p, PlacementKeys::R_FarmerSell);
}
void AdsVideoController::ShowAdsRewardDeliveryQuest(AdsRewardReceiver& p) {
    Request(5, systemDelivery, p, PlacementKeys::R_FarmerQuest);
}
void AdsVideoController::ShowAdsRewardBooster(int _idBooster, AdsRewardReceiver& p) {
    typeAdsReward = 6;
    systemBooster = Asker(p);
    if (_idBooster == 0)
        ShowAdsRewardChinh(PlacementKeys::R_Booster_Capacity);
    else if (_idBooster == 1)
        ShowAdsRewardChinh(PlacementKeys::R_Booster_Blade);
    else if (_idBooster == 2)
        ShowAdsRewardChinh(PlacementKeys::R_Booster_Speed);
}
void AdsVideoController::ShowAdsRewardIncreaseCoin(AdsRewardReceiver& p) {
    Request(7, uiGameplay, p, PlacementKeys::R_Booster_Coin);
}
void AdsVideoController::ShowAdsRewardBonusGem(AdsRewardReceiver& p) {
    Request(8, systemWatchGem, p, PlacementKeys::R_Bonus_Gem);
}
void AdsVideoController::ShowAdsRewardSkinBooster(AdsRewardReceiver& p) {
    Request(10, systemSkinBooster, p, PlacementKeys::R_Booster_Skin);
}
void AdsVideoController::ShowAdsRewardPet(AdsRewardReceiver& p) {
    Request(11, systemShop, p, PlacementKeys::R_Booster_Pet);
}
void AdsVideoController::ShowAdsRewardBonusKillBoss(AdsRewardReceiver& p) {
    Request(12, systemWatchReward, p, PlacementKeys::R_Bonus_KillBoss);
}

void AdsVideoController::ShowAdsRewardChinh(const std::string& placementKey) {
    engine::AdvertService* s = Service();
    if (s && s->IsRewardedReady(adRewardUnitId)) s->ShowRewarded(adRewardUnitId, placementKey);
}

void AdsVideoController::ShowAdsFull(const std::string& placementKey) {
    engine::AdvertService* s = Service();
    if (!s || !s->IsInterstitialReady(adUnitId)) return;
    EventManager::TriggerEvent("AfterAdsFull");
    s->ShowInterstitial(adUnitId, placementKey);
}

void AdsVideoController::ShowBanner() {
    if (auto* s = Service()) s->ShowBanner(bannerAdUnitId);
}

void AdsVideoController::VideoSuccess() {
    Asker* slot = nullptr;
    switch (typeAdsReward) {
        case 0:
        case 1:
        case 2:
        case 3:
            slot = &systemUpgrade;
            break;
        case 4:
        case 5:
            slot = &systemDelivery;
            break;
        case 6:
            slot = &systemBooster;
            break;
        case 7:
            slot = &uiGameplay;
            break;
        case 8:
            slot = &systemWatchGem;
            break;
        case 10:
            slot = &systemSkinBooster;
            break;
        case 11:
            slot = &systemShop;
            break;
        case 12:
            slot = &systemWatchReward;
            break;
        default:
            break;
    }
    // A panel closed before the payout gets nothing; the advert still counts.
    if (slot)
        if (AdsRewardReceiver* panel = slot->Get()) panel->VideoSuccess(typeAdsReward);
    TimeShowAdsSuccess();
}

void AdsVideoController::TimeShowAdsSuccess() {
    GameManager::totalWatchAds += 1;
    GameManager::timeAds -= 20;
    if (GameManager::timeAds < 0) GameManager::timeAds = 0;
}

}  // namespace game
