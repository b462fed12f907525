#pragma once

// Adverts on a desktop, behaving like the mobile service as far as a desktop can: each load takes
// a few seconds and fails without a valid SDK key or advert unit, and a shown advert is a house card
// over the whole screen (the app's own art and a localised title, an "Ad" mark, a countdown ring).
// An interstitial's close button comes when its countdown has run; a rewarded advert can be closed
// at any time but pays only when its countdown reaches the end. The banner is a strip of house art
// along the bottom that keeps its height as the screen's bottom inset while it shows, so the game
// lays out above it. Time is real (unscaled) frame time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/services/AdvertService.h"
#include "engine/services/HouseAdverts.h"

namespace engine {

class Engine;
class GameObject;
class Image;
class LocalizedText;
class Text;

struct DesktopAdvertOptions {
    float loadSeconds = 3;
    // How long an interstitial shows before it may be closed.
    float interstitialSeconds = 5;
    // How long a rewarded advert must be watched to pay.
    float rewardedSeconds = 15;
    // Every load fails, as on a device without a network.
    bool offline = false;
    // Seconds each banner of the house stays before the next one comes.
    float bannerSeconds = 30;
    HouseAdverts house = {};
};

class DesktopAdvertService : public AdvertService, public std::enable_shared_from_this<DesktopAdvertService> {
  public:
    static constexpr int kSortingOrder = 30000;
    // The banner strip's height in reference canvas units.
    static constexpr float kBannerHeight = 150;

    // Makes the service, sets it as the engine's AdvertService and joins it to the frame.
    static std::shared_ptr<DesktopAdvertService> Install(Engine& engine, DesktopAdvertOptions options = {});

    DesktopAdvertService(Engine& engine, DesktopAdvertOptions options);

    // Real seconds pass: loads finish, the shown advert counts down.
    void Advance(float dt);
    bool IsShowing() const { return showing_.has_value(); }
    // Seconds until the interstitial may be closed or the rewarded advert pays; 0 after.
    float SecondsLeft() const;
    bool CanClose() const;
    // The overlay's close button.
    void Close();
    bool IsBannerShown() const;
    // The house card or banner on screen now (index into the options' lists); -1 for none.
    int ShownCard() const { return showing_ ? showing_->card : -1; }
    int ShownBanner() const { return IsBannerShown() ? bannerIndex_ : -1; }

    void Initialise(const std::string& sdkKey) override;
    bool IsInitialised() const override { return Answered(initialised_); }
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
    struct Load {
        AdFormat format;
        std::string adUnitId;
        float left;
    };
    struct Showing {
        AdFormat format;
        AdInfo info;
        float left;
        float length;
        bool paid = false;
        int card = -1;
        Handle<GameObject> overlay;
        Handle<GameObject> ring;
        Handle<Image> ringFill;
        Handle<Text> ringNumber;
        Handle<GameObject> status;
        Handle<GameObject> close;
    };

    void StartLoad(AdFormat format, const std::string& adUnitId);
    void FinishLoad(const Load& load);
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    void BuildOverlay(Showing& s);
    void RefreshOverlay();
    void BuildBanner();
    void FillBanner();
    // The screen's bottom inset follows the banner.
    void UpdateInset();

    Engine& engine_;
    DesktopAdvertOptions options_;
    bool initialised_ = false;
    std::vector<Load> loads_;
    std::vector<std::pair<AdFormat, std::string>> ready_;
    std::optional<Showing> showing_;
    std::string bannerUnitId_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
    Color bannerBackground_ = Color::Clear();
    bool bannerShown_ = false;
    Handle<GameObject> banner_;
    Handle<Image> bannerArt_;
    Handle<LocalizedText> bannerTitle_;
    int bannerIndex_ = 0;
    float bannerLeft_ = 0;
    int nextCard_ = 0;
};

}  // namespace engine
