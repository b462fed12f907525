#pragma once

// The advert service of tests: whether loads succeed, whether adverts are ready and how a shown
// advert ends are scripted, and every call is recorded. Loads answer at once unless told to wait.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdvertService.h"

namespace engine {

class ScriptedAdvertService : public AdvertService {
  public:
    enum class ShowOutcome { Watched, Skipped, DisplayFailed };

    struct Call {
        std::string op;  // the method's name: "LoadInterstitial", "ShowRewarded", ...
        std::string adUnitId;
        std::string placement;
        double at = 0;  // the time source's reading, 0 without one
    };

    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Color background = Color::White();
        bool shown = false;
    };

    // now stamps each recorded call (a test passes the engine's game time).
    explicit ScriptedAdvertService(std::function<double()> now = {});

    // The results of the next loads of a format, in order; after them every load gives
    // loadsSucceed.
    void ScriptLoads(AdFormat format, std::vector<bool> results);
    bool loadsSucceed = true;
    // false: loads stay pending until ResolveLoads.
    bool resolveLoadsAtOnce = true;
    void ResolveLoads();
    void SetReady(AdFormat format, bool ready);

    // How the next shown adverts end, in order; after them every advert is watched to its end.
    void ScriptShows(std::vector<ShowOutcome> outcomes);
    // false: a shown advert stays on screen until FinishShowing.
    bool closeAtOnce = true;
    void FinishShowing();
    bool IsShowing() const { return showing_.has_value(); }
    // The player taps the advert on screen.
    void Click();

    const std::vector<Call>& calls() const { return calls_; }
    int CountCalls(const std::string& op) const;
    std::vector<double> CallTimes(const std::string& op) const;
    const Banner* banner(const std::string& adUnitId) const;
    std::string sdkKey() const { return sdkKey_; }

    void Initialise(const std::string& sdkKey) override;
    bool IsInitialised() const override { return Answered(!sdkKey_.empty()); }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement) override;
    void LoadRewarded(const std::string& adUnitId) override;
    bool IsRewardedReady(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement) override;

  private:
    struct Showing {
        AdFormat format;
        AdInfo info;
        ShowOutcome outcome;
    };
    void Record(const std::string& op, const std::string& adUnitId, const std::string& placement = "");
    void Load(AdFormat format, const std::string& adUnitId);
    void Resolve(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void End();

    std::function<double()> now_;
    std::vector<Call> calls_;
    std::map<AdFormat, std::deque<bool>> loadScript_;
    std::map<AdFormat, bool> ready_;
    std::vector<std::pair<AdFormat, std::string>> pendingLoads_;
    std::deque<ShowOutcome> showScript_;
    std::optional<Showing> showing_;
    std::map<std::string, Banner> banners_;
    std::string sdkKey_;
};

}  // namespace engine
