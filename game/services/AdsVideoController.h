#pragma once

// The one door between the game and the advert service, alive from the first scene to the end of
// the run. Created, it asks the analytics service whether it may report and starts the social SDK
// (whose hide and show freeze and thaw game time). It holds an interstitial and a rewarded advert in
// stock, reloading after failures with pauses that double up to a minute, puts up the banner,
// shows interstitials when the screen's pacing or a stage win asks, and shows rewarded adverts for
// the panels, paying the panel that asked and reporting each step to attribution. Every request is
// static: a panel needs no reference to call it.
//
// Whoever asks, an interstitial keeps to the same rules: none before the tutorial's sale has been
// made, two minutes of play at least since the last one (GameManager::timeAds counts them and
// starts again at each interstitial), and none over an open panel.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/AdvertService.h"
#include "game/services/AdsRewardReceiver.h"
#include "game/services/AdsRewardType.h"

namespace engine {
struct AdvertSettings;
}

namespace game {

class AdsVideoController : public engine::Component {
  public:
    static AdsVideoController* singleton() { return singleton_.Get(); }

    static AdsRewardType typeAdsReward;
    static std::string adUnitId;
    static std::string adRewardUnitId;
    static std::string bannerAdUnitId;

    int retryAttempt = 0;
    int retryAttemptRev = 0;

    // The advert unit identifiers of the build.
    static void ApplySettings(const engine::AdvertSettings& settings);
    // Seconds before the next load after this many failures in a row: 2, 4, ... 64, then 64.
    static float RetryDelay(int failures);

    static void ShowAdsRewardUpgradeBlade(AdsRewardReceiver& systemUpgrade);
    static void ShowAdsRewardUpgradeCapacity(AdsRewardReceiver& systemUpgrade);
    static void ShowAdsRewardEvolve(AdsRewardReceiver& systemUpgrade);
    static void ShowAdsRewardUpgradeDelivery(AdsRewardReceiver& systemUpgrade);
    static void ShowAdsRewardDeliverySell(AdsRewardReceiver& systemDelivery);
    static void ShowAdsRewardDeliveryQuest(AdsRewardReceiver& systemDelivery);
    static void ShowAdsRewardBooster(int _idBooster, AdsRewardReceiver& systemBooster);
    static void ShowAdsRewardIncreaseCoin(AdsRewardReceiver& uiGameplay);
    static void ShowAdsRewardBonusGem(AdsRewardReceiver& systemWatchGem);
    static void ShowAdsRewardSkinBooster(AdsRewardReceiver& systemSkinBooster);
    static void ShowAdsRewardPet(AdsRewardReceiver& systemShop);
    static void ShowAdsRewardBonusKillBoss(AdsRewardReceiver& systemWatchReward);

    // Shows the rewarded advert if one is ready; otherwise nothing happens.
    static void ShowAdsRewardChinh(const std::string& placementKey);
    // Play seconds there must be between two interstitials.
    static constexpr float kMinSecondsBetween = 120;
    // What keeps an interstitial from showing now, the first that applies.
    enum class Hold { None, BeforeFirstSale, TooSoon, PanelOpen, NotReady };
    static Hold InterstitialHold();
    static const char* NameOf(Hold hold);
    // Unless something holds it back, raises "AfterAdsFull", shows the interstitial and starts the
    // count of play seconds again; true when it showed.
    static bool ShowAdsFull(const std::string& placementKey);
    // An interstitial shown: its placement, the game's time and the play seconds since the one before.
    struct ShownInterstitial {
        std::string placement;
        double gameTime;
        float playSeconds;
    };
    // This run's interstitials, oldest first.
    static const std::vector<ShownInterstitial>& shownInterstitials();
    static void ShowBanner();
    // The payout: the success call of the panel that asked, if it still exists, then the bookkeeping.
    static void VideoSuccess();
    static void TimeShowAdsSuccess();
    // For the last asker of a kind whose reward must arrive even after it has closed: the payout
    // that runs in its place (see AdsRewardAsker). Call it after the request.
    static void LeavePayout(AdsRewardType type, std::function<void()> payout);

    void LoadInterstitial();
    void LoadRewardedAd();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static engine::AdvertService* Service();
    // Attribution events go out whatever the analytics check said.
    static void SendAttribution(const std::string& eventName);
    void StartAnalyticsCheck();
    void StartSocial();
    // Shows the advert of a reward kind (a feature's row) for the panel; a kind no feature receives
    // does nothing.
    static void Request(AdsRewardType type, AdsRewardReceiver& panel, size_t variant = 0);

    void OnInterstitialLoadFailed();
    void OnRewardedLoadFailed();

    static inline engine::Handle<AdsVideoController> singleton_;
    std::vector<ShownInterstitial> shown_;
    engine::AdvertService::ListenerId interstitialListener_ = 0;
    engine::AdvertService::ListenerId rewardedListener_ = 0;
};

}  // namespace game
