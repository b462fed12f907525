#pragma once

// The advert mediation service: initialised with the SDK key from the build's settings, a banner at
// the bottom centre, and interstitial and rewarded adverts that are loaded, asked whether ready and
// shown with a placement name. What happens is told through listeners, one set per format, which
// are always called on the main thread. Backends: the desktop one and a scripted one for tests.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string network;
    double revenue = 0;  // in US dollars, for revenue-paid
    bool operator==(const AdInfo&) const = default;
};

struct AdError {
    int code = 0;
    std::string message;
    bool operator==(const AdError&) const = default;
};

struct AdReward {
    std::string label;
    int amount = 0;
    bool operator==(const AdReward&) const = default;
};

// Every callback is optional.
struct AdvertListener {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&, const AdError&)> displayFailed;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;
    std::function<void(const AdInfo&)> revenuePaid;
};

enum class BannerPosition { BottomCenter, TopCenter };

// One call to the listeners: which, for which format, and what it carries.
struct AdCall {
    enum class Kind : unsigned char {
        Initialised,
        Loaded,
        LoadFailed,
        Displayed,
        Clicked,
        Hidden,
        DisplayFailed,
        Reward,
        Revenue,
    };
    Kind kind = Kind::Initialised;
    AdFormat format = AdFormat::Interstitial;
    AdInfo info;
    AdError error;
    AdReward reward;
    bool operator==(const AdCall&) const = default;
};

class AdvertService {
  public:
    using ListenerId = std::uint64_t;

    virtual ~AdvertService() = default;

    virtual void Initialise(const std::string& sdkKey) = 0;
    virtual bool IsInitialised() const = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

    virtual void LoadRewarded(const std::string& adUnitId) = 0;
    virtual bool IsRewardedReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewarded(const std::string& adUnitId, const std::string& placement) = 0;

    // Told once the service's initialisation has finished.
    void SetInitialisedHandler(std::function<void()> handler) { initialisedHandler_ = std::move(handler); }

    // Sees every answer a backend gives (whether it is initialised, whether an advert is ready) and
    // every call to the listeners, and may answer or call in their place: a recording notes them, a
    // replay gives the recorded ones.
    class Tap {
      public:
        virtual ~Tap() = default;
        virtual bool Answer(bool live) = 0;
        virtual AdCall Call(const AdCall& live) = 0;
    };
    // Null for none; the tap must outlive its use.
    void SetTap(Tap* tap) { tap_ = tap; }

    ListenerId AddListener(AdFormat format, AdvertListener listener);
    void RemoveListener(ListenerId id);
    size_t ListenerCount(AdFormat format) const;

  protected:
    // What a backend answers goes through here.
    bool Answered(bool live) const { return tap_ ? tap_->Answer(live) : live; }
    // Told to every listener of the format, in the order they were added. A listener may remove
    // itself (or others) while being told.
    void Emit(AdFormat format, const std::function<void(const AdvertListener&)>& tell) const;

    void EmitInitialised() const;
    void EmitLoaded(AdFormat f, const AdInfo& info) const;
    void EmitLoadFailed(AdFormat f, const std::string& adUnitId, const AdError& error) const;
    void EmitDisplayed(AdFormat f, const AdInfo& info) const;
    void EmitClicked(AdFormat f, const AdInfo& info) const;
    void EmitHidden(AdFormat f, const AdInfo& info) const;
    void EmitDisplayFailed(AdFormat f, const AdInfo& info, const AdError& error) const;
    void EmitRewardReceived(const AdInfo& info, const AdReward& reward) const;
    void EmitRevenuePaid(AdFormat f, const AdInfo& info) const;

  private:
    // Tells the listeners of the call the tap lets through.
    void Tell(const AdCall& live) const;

    struct Entry {
        AdFormat format;
        AdvertListener listener;
    };
    std::map<ListenerId, Entry> listeners_;
    std::function<void()> initialisedHandler_;
    ListenerId nextId_ = 1;
    Tap* tap_ = nullptr;
};

}  // namespace engine
