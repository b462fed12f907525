#include "engine/services/DesktopAdvertService.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/services/AdvertSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace engine {

namespace {

// Drives the service from the frame; the engine owns the service through its service table.
class DesktopAdvertClock : public EngineSystem {
  public:
    explicit DesktopAdvertClock(std::weak_ptr<DesktopAdvertService> service) : service_(std::move(service)) {}
    void Animate(Engine& engine, float) override {
        if (auto s = service_.lock()) s->Advance(engine.time().unscaledDeltaTime);
    }

  private:
    std::weak_ptr<DesktopAdvertService> service_;
};

constexpr Color kShade{0.05f, 0.05f, 0.08f, 0.92f};
constexpr Color kPanel{0.96f, 0.94f, 0.88f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.18f, 1};
constexpr Color kButton{0.85f, 0.25f, 0.2f, 1};

GameObject* MakeRootCanvas(Engine& e, const std::string& name) {
    GameObject* o = e.CreateObject(name);
    o->AddComponent<Canvas>()->sortingOrder = DesktopAdvertService::kSortingOrder;
    // An advert outlives the scene that asked for it, as the real one does.
    e.KeepAcrossLoads(o);
    return o;
}

}  // namespace

std::shared_ptr<DesktopAdvertService> DesktopAdvertService::Install(Engine& engine, DesktopAdvertOptions options) {
    auto service = std::make_shared<DesktopAdvertService>(engine, options);
    engine.SetService<AdvertService>(service);
    engine.AddSystem<DesktopAdvertClock>(service);
    return service;
}

DesktopAdvertService::DesktopAdvertService(Engine& engine, DesktopAdvertOptions options)
    : engine_(engine), options_(options) {}

void DesktopAdvertService::Initialise(const std::string& sdkKey) {
    initialised_ = AdvertSettings::IsValidSdkKey(sdkKey);
    if (!initialised_) Log::Error("adverts: the SDK key is not valid; no advert will load");
}

void DesktopAdvertService::Advance(float dt) {
    if (!loads_.empty()) {
        std::vector<Load> done;
        for (auto& l : loads_) l.left -= dt;
        auto it = std::stable_partition(loads_.begin(), loads_.end(), [](const Load& l) { return l.left > 0; });
        done.assign(it, loads_.end());
        loads_.erase(it, loads_.end());
        for (const Load& l : done) FinishLoad(l);
    }
    if (showing_) {
        // The overlay went with its objects (the engine tore them down); the advert ends with it.
        if (!showing_->overlay.Get()) {
            AdInfo info = showing_->info;
            AdFormat format = showing_->format;
            showing_.reset();
            EmitHidden(format, info);
            return;
        }
        showing_->left = std::max(0.0f, showing_->left - dt);
        if (showing_->format == AdFormat::Rewarded && showing_->left <= 0 && !showing_->paid) {
            showing_->paid = true;
            EmitRewardReceived(showing_->info, {"reward", 1});
        }
        RefreshOverlay();
    }
}

void DesktopAdvertService::StartLoad(AdFormat format, const std::string& adUnitId) {
    for (const Load& l : loads_)
        if (l.format == format && l.adUnitId == adUnitId) return;  // one load at a time per unit
    loads_.push_back({format, adUnitId, options_.loadSeconds});
}

void DesktopAdvertService::FinishLoad(const Load& load) {
    AdError error;
    if (!initialised_)
        error = {-5209, "the SDK is not initialised"};
    else if (!AdvertSettings::IsValidAdUnitId(load.adUnitId))
        error = {-5603, "no such advert unit"};
    else if (options_.offline)
        error = {-1009, "no network"};
    if (!error.message.empty()) {
        EmitLoadFailed(load.format, load.adUnitId, error);
        return;
    }
    auto key = std::make_pair(load.format, load.adUnitId);
    if (std::find(ready_.begin(), ready_.end(), key) == ready_.end()) ready_.push_back(key);
    EmitLoaded(load.format, {load.adUnitId, "", "desktop", 0});
}

void DesktopAdvertService::LoadInterstitial(const std::string& adUnitId) {
    StartLoad(AdFormat::Interstitial, adUnitId);
}

void DesktopAdvertService::LoadRewarded(const std::string& adUnitId) { StartLoad(AdFormat::Rewarded, adUnitId); }

bool DesktopAdvertService::IsInterstitialReady(const std::string& adUnitId) const {
    return std::find(ready_.begin(), ready_.end(), std::make_pair(AdFormat::Interstitial, adUnitId)) != ready_.end();
}

bool DesktopAdvertService::IsRewardedReady(const std::string& adUnitId) const {
    return std::find(ready_.begin(), ready_.end(), std::make_pair(AdFormat::Rewarded, adUnitId)) != ready_.end();
}

void DesktopAdvertService::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Interstitial, adUnitId, placement);
}

void DesktopAdvertService::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Rewarded, adUnitId, placement);
}

void DesktopAdvertService::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdInfo info{adUnitId, placement, "desktop", 0};
    auto it = std::find(ready_.begin(), ready_.end(), std::make_pair(format, adUnitId));
    if (it == ready_.end() || showing_) {
        EmitDisplayFailed(format, info, {-24, showing_ ? "another advert is showing" : "advert not ready"});
        return;
    }
    ready_.erase(it);
    float length = format == AdFormat::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
    showing_ = Showing{};
    showing_->format = format;
    showing_->info = info;
    showing_->left = length;
    BuildOverlay(*showing_);
    RefreshOverlay();
    EmitDisplayed(format, info);
    EmitRevenuePaid(format, info);
}

float DesktopAdvertService::SecondsLeft() const { return showing_ ? showing_->left : 0; }

bool DesktopAdvertService::CanClose() const {
    if (!showing_) return false;
    return showing_->format == AdFormat::Rewarded || showing_->left <= 0;
}

void DesktopAdvertService::Close() {
    if (!CanClose()) return;
    Showing s = *showing_;
    showing_.reset();
    if (auto* o = s.overlay.Get()) engine_.Destroy(o);
    EmitHidden(s.format, s.info);
}

void DesktopAdvertService::BuildOverlay(Showing& s) {
    GameObject* root = MakeRootCanvas(engine_, "Advert");
    // The shade catches every press, so the game underneath cannot be played through the advert.
    ui::AddImage(ui::MakeFull(root, "Shade"), "", kShade);
    GameObject* panel = ui::MakeRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 900});
    ui::AddImage(panel, "", kPanel);
    GameObject* title = ui::MakeRect(panel, "Title", {0, 1}, {1, 1}, {0, -150}, {-80, 160});
    ui::AddText(title, s.format == AdFormat::Rewarded ? "Rewarded advert" : "Advert", 80, kInk);
    GameObject* place = ui::MakeRect(panel, "Placement", {0, 1}, {1, 1}, {0, -280}, {-80, 90});
    ui::AddText(place, s.info.placement, 48, kInk);
    GameObject* count = ui::MakeRect(panel, "Countdown", {0, 0.5f}, {1, 0.5f}, {0, -40}, {-80, 200});
    s.countdown = ui::AddText(count, "", 70, kInk);

    GameObject* close = ui::MakeRect(root, "Close", {1, 1}, {1, 1}, {-90, -90}, {120, 120});
    ui::AddImage(close, "", kButton);
    ui::AddText(ui::MakeFull(close, "Label"), "X", 70, Color::White());
    std::weak_ptr<DesktopAdvertService> self = weak_from_this();
    ui::AddButton(close)->onClick = [self] {
        if (auto service = self.lock()) service->Close();
    };
    s.overlay = root;
}

void DesktopAdvertService::RefreshOverlay() {
    if (!showing_) return;
    int seconds = static_cast<int>(std::ceil(showing_->left));
    std::string line;
    if (showing_->format == AdFormat::Rewarded)
        line = seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
    else
        line = seconds > 0 ? "Close in " + std::to_string(seconds) + " s" : "";
    if (auto* t = showing_->countdown.Get()) t->text = line;
    if (auto* o = showing_->overlay.Get())
        for (Transform* child : o->transform().children())
            if (child->gameObject().name() == "Close") child->gameObject().SetActive(CanClose());
}

void DesktopAdvertService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    bannerUnitId_ = adUnitId;
    bannerPosition_ = position;
    if (auto* o = banner_.Get()) engine_.Destroy(o);
    banner_ = nullptr;
}

void DesktopAdvertService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (adUnitId != bannerUnitId_) return;
    bannerBackground_ = color;
    if (auto* o = banner_.Get())
        if (auto* img = o->GetComponentInChildren<Image>(true)) img->color = color;
}

void DesktopAdvertService::ShowBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnitId_ || bannerUnitId_.empty()) return;
    if (!banner_.Get()) BuildBanner();
    bannerShown_ = true;
    if (auto* o = banner_.Get()) o->SetActive(true);
}

void DesktopAdvertService::HideBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnitId_) return;
    bannerShown_ = false;
    if (auto* o = banner_.Get()) o->SetActive(false);
}

bool DesktopAdvertService::IsBannerShown() const { return bannerShown_ && banner_.Get(); }

void DesktopAdvertService::BuildBanner() {
    GameObject* root = MakeRootCanvas(engine_, "Advert Banner");
    bool top = bannerPosition_ == BannerPosition::TopCenter;
    float edge = top ? 1.0f : 0.0f;
    // The background colour fills the screen's width behind the banner.
    GameObject* strip = ui::MakeRect(root, "Background", {0, edge}, {1, edge}, {0, 0}, {0, 150}, {0.5f, edge});
    ui::AddImage(strip, "", bannerBackground_)->raycastTarget = false;
    GameObject* ad = ui::MakeRect(strip, "Banner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {960, 150});
    ui::AddImage(ad, "", kPanel)->raycastTarget = false;
    ui::AddText(ui::MakeFull(ad, "Label"), "Advert", 56, kInk);
    banner_ = root;
}

}  // namespace engine
