/*
 * Plays the part of a mobile advert SDK with house art drawn on the engine's own UI. A load waits
 * in loads_ until its time is up, then FinishLoad reports an error or puts the unit in ready_;
 * Show spends that entry, fills showing_ and builds the overlay, and Close or the loss of the
 * overlay ends it. The banner runs beside this with its own state: CreateBanner names the unit and
 * ShowBanner builds the strip when none stands. Loads and countdowns move only in Advance, which
 * the system added by Install calls from the frame; results go out through the Emit calls.
 */
#include "engine/services/DesktopAdvertService.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/services/AdvertSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusHint.h"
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
        // Unscaled, so loads and countdowns keep their pace whatever the game does to its time
        // scale.
        if (auto s = service_.lock()) s->Advance(engine.time().unscaledDeltaTime);
    }

  private:
    // Weak, so the clock does not keep alive a service the engine has dropped; Animate then does
    // nothing.
    std::weak_ptr<DesktopAdvertService> service_;
};

constexpr Color kShade{0.05f, 0.07f, 0.05f, 0.94f};
// The card, ring and button colours are seen only where the house names no image for that part.
constexpr Color kCard{0.99f, 0.96f, 0.9f, 1};
constexpr Color kInk{0.17f, 0.24f, 0.13f, 1};
constexpr Color kLight{1, 0.97f, 0.88f, 1};
constexpr Color kRingBack{0, 0, 0, 0.45f};
constexpr Color kRingFill{1, 0.82f, 0.23f, 1};
constexpr Color kButton{0.85f, 0.25f, 0.2f, 1};
// Stays on the banner only while the house has no banners, since FillBanner turns the image white
// when it sets the art.
constexpr Color kStrip{0.29f, 0.7f, 0.95f, 1};

// The overlay and the banner both hang from a root made here, so they share one sorting order. The
// caller keeps the handle and destroys the root.
GameObject* MakeRootCanvas(Engine& e, const std::string& name) {
    GameObject* o = e.CreateObject(name);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = DesktopAdvertService::kSortingOrder;
    // Adverts take the whole screen, the banner's own strip included.
    canvas->aboveBottomInset = false;
    // An advert outlives the scene that asked for it, as the real one does.
    e.KeepAcrossLoads(o);
    return o;
}

// A text that shows a term in the current language; with no term it stays empty.
Text* AddTermText(GameObject* o, const std::string& term, float size, Color color) {
    Text* t = ui::AddText(o, "", size, color);
    t->raycastTarget = false;
    if (!term.empty()) o->AddComponent<LocalizedText>()->term = term;
    return t;
}

// A named sprite is tinted white, so its own colours show unchanged; with an empty name the
// fallback colour fills the rectangle.
Image* AddArt(GameObject* o, const std::string& sprite, Color fallback) {
    Image* img = ui::AddImage(o, sprite, sprite.empty() ? fallback : Color::White());
    img->raycastTarget = false;
    return img;
}

}  // namespace

// The object has to be held by a shared_ptr: BuildOverlay takes weak_from_this for the close
// button, and on an object made any other way that pointer is empty and the button would do
// nothing.
std::shared_ptr<DesktopAdvertService> DesktopAdvertService::Install(Engine& engine, DesktopAdvertOptions options) {
    auto service = std::make_shared<DesktopAdvertService>(engine, options);
    engine.SetService<AdvertService>(service);
    engine.AddSystem<DesktopAdvertClock>(service);
    return service;
}

DesktopAdvertService::DesktopAdvertService(Engine& engine, DesktopAdvertOptions options)
    : engine_(engine), options_(options) {}

// A bad key does not stop loads from being asked for; each still runs its time and then fails in
// FinishLoad. The flag is set afresh on each call, so a later call with a valid key puts the
// service in order.
void DesktopAdvertService::Initialise(const std::string& sdkKey) {
    initialised_ = AdvertSettings::IsValidSdkKey(sdkKey);
    if (!initialised_) {
        Log::Error("adverts: the SDK key is not valid; no advert will load");
        return;
    }
    EmitInitialised();
}

void DesktopAdvertService::Advance(float dt) {
    if (IsBannerShown() && options_.house.banners.size() > 1) {
        bannerLeft_ -= dt;
        if (bannerLeft_ <= 0) {
            // Wraps round: with three banners, index 2 goes to (2 + 1) % 3 = 0. A hidden banner's
            // timer stands still, and a single banner has nothing to change to.
            bannerIndex_ = (bannerIndex_ + 1) % static_cast<int>(options_.house.banners.size());
            FillBanner();
        }
    }
    // Done on each call and not just on show and hide, so the inset follows a resized window and
    // goes back to 0 when the banner's objects are gone.
    UpdateInset();
    if (!loads_.empty()) {
        std::vector<Load> done;
        for (auto& l : loads_) l.left -= dt;
        // Finished loads leave loads_ before the first is reported. A listener may ask for the
        // same unit again at once: with the old entry still there StartLoad would drop the
        // request, and a push_back would upset a loop over loads_. The stable partition keeps the
        // reports in the order the loads were asked for.
        auto it = std::stable_partition(loads_.begin(), loads_.end(), [](const Load& l) { return l.left > 0; });
        done.assign(it, loads_.end());
        loads_.erase(it, loads_.end());
        for (const Load& l : done) FinishLoad(l);
    }
    if (showing_) {
        // The overlay went with its objects (the engine tore them down); the advert ends with it.
        if (!showing_->overlay.Get()) {
            // Copied out because reset destroys them. The reset comes before the event, so a
            // listener finds no advert showing and can show the next one.
            AdInfo info = showing_->info;
            AdFormat format = showing_->format;
            showing_.reset();
            EmitHidden(format, info);
            return;
        }
        showing_->left = std::max(0.0f, showing_->left - dt);
        // The reward comes while the advert is still up, and paid keeps later frames from giving
        // it again. With 15 seconds and frames of 0.5, the 30th call brings left to 0 and pays.
        if (showing_->format == AdFormat::Rewarded && showing_->left <= 0 && !showing_->paid) {
            showing_->paid = true;
            EmitRewardReceived(showing_->info, {"reward", 1});
        }
        // A listener to the reward may have closed the advert by now, which is why RefreshOverlay
        // looks at showing_ again.
        RefreshOverlay();
    }
}

void DesktopAdvertService::StartLoad(AdFormat format, const std::string& adUnitId) {
    for (const Load& l : loads_)
        if (l.format == format && l.adUnitId == adUnitId) return;  // one load at a time per unit
    // Nothing is checked yet: the key, the unit and the network are judged when the time is up, so
    // a failure takes as long to arrive as a success.
    loads_.push_back({format, adUnitId, options_.loadSeconds});
}

// The first reason that applies is the one reported: without a valid key an offline service still
// answers -5209. An empty message stands for success, so each error needs a text.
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
    // Each format and unit is held at most once, so loading twice before a show still gives one
    // advert, though both loads are reported as loaded.
    if (std::find(ready_.begin(), ready_.end(), key) == ready_.end()) ready_.push_back(key);
    EmitLoaded(load.format, {load.adUnitId, "", "desktop", 0});
}

void DesktopAdvertService::LoadInterstitial(const std::string& adUnitId) {
    StartLoad(AdFormat::Interstitial, adUnitId);
}

void DesktopAdvertService::LoadRewarded(const std::string& adUnitId) { StartLoad(AdFormat::Rewarded, adUnitId); }

// The entry stands from a finished load until Show takes it; time alone does not remove it.
bool DesktopAdvertService::IsInterstitialReady(const std::string& adUnitId) const {
    return Answered(std::find(ready_.begin(), ready_.end(), std::make_pair(AdFormat::Interstitial, adUnitId)) !=
                    ready_.end());
}

bool DesktopAdvertService::IsRewardedReady(const std::string& adUnitId) const {
    return Answered(std::find(ready_.begin(), ready_.end(), std::make_pair(AdFormat::Rewarded, adUnitId)) !=
                    ready_.end());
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
        // A refusal leaves ready_ alone, so a unit turned away because another advert is up can
        // still be shown later without a new load.
        EmitDisplayFailed(format, info, {-24, showing_ ? "another advert is showing" : "advert not ready"});
        return;
    }
    // One load pays for one showing; the next needs a fresh load.
    ready_.erase(it);
    float length = format == AdFormat::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
    showing_ = Showing{};
    showing_->format = format;
    showing_->info = info;
    showing_->left = length;
    showing_->length = length;
    if (!options_.house.cards.empty()) {
        // Interstitials and rewarded adverts draw from the same round: with three cards the
        // showings take 0, 1, 2, 0. Without cards the index stays -1 and the overlay uses a plain
        // colour and no title.
        showing_->card = nextCard_;
        nextCard_ = (nextCard_ + 1) % static_cast<int>(options_.house.cards.size());
    }
    BuildOverlay(*showing_);
    // Sets the numbers and hides an interstitial's close button at once, without waiting for the
    // next Advance.
    RefreshOverlay();
    // Both events use the local info and not showing_, since a listener to the first may already
    // have closed the advert.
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
    // The state is cleared before the overlay is destroyed, so Advance cannot take the missing
    // overlay for one torn down elsewhere and report the end twice. A rewarded advert closed early
    // goes the same way, just without its reward.
    Showing s = *showing_;
    showing_.reset();
    if (auto* o = s.overlay.Get()) engine_.Destroy(o);
    EmitHidden(s.format, s.info);
}

// Builds the objects and stores handles to the changing parts in s; their values come from
// RefreshOverlay. Handles are used because the engine may destroy the objects first.
void DesktopAdvertService::BuildOverlay(Showing& s) {
    // The texts learn their terms before they first show.
    Engine::BuildScope scope(engine_);
    const HouseAdverts& house = options_.house;
    const HouseAdvert* card = s.card >= 0 ? &house.cards[s.card] : nullptr;
    bool rewarded = s.format == AdFormat::Rewarded;
    GameObject* root = MakeRootCanvas(engine_, "Advert");
    // The shade catches every press, so the game underneath cannot be played through the advert.
    ui::AddImage(ui::MakeFull(root, "Shade"), "", kShade);

    GameObject* panel = ui::MakeRect(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {900, 1200});
    AddArt(panel, card ? card->image : "", kCard)->preserveAspect = true;
    // Where the anchors span the parent, the last pair is added to the parent's size: the title is
    // 900 - 120 = 780 wide and, with no vertical span, 190 high.
    GameObject* title = ui::MakeRect(panel, "Title", {0, 0}, {1, 0}, {0, 150}, {-120, 190});
    AddTermText(title, card ? card->titleTerm : "", 54, kInk);
    GameObject* badge = ui::MakeRect(panel, "Badge", {0, 0}, {0, 0}, {124, 48}, {164, 60});
    AddArt(badge, house.badgeImage, kRingFill);
    AddTermText(ui::MakeFull(badge, "Label"), house.badgeTerm, 32, kInk)->wrap = false;
    // An interstitial has no status line; its handle stays empty and RefreshOverlay passes over
    // it.
    if (rewarded) {
        GameObject* status = ui::MakeRect(root, "Status", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -680}, {900, 110});
        AddTermText(status, house.rewardInTerm, 54, kLight);
        s.status = status;
    }

    // The countdown ring sits where the interstitial's close button will come.
    GameObject* ring = ui::MakeRect(root, "Ring", {1, 1}, {1, 1}, {-100, -100}, {128, 128});
    AddArt(ring, house.ringBackImage, kRingBack);
    GameObject* fill = ui::MakeFull(ring, "Fill");
    Image* fillImage = AddArt(fill, house.ringImage, kRingFill);
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Radial360;
    fillImage->fillOrigin = Image::kRadialTop;
    s.ringFill = fillImage;
    s.ringNumber = AddTermText(ui::MakeFull(ring, "Seconds"), "", 56, kLight);
    s.ring = ring;

    // Built last: the close button is the overlay's last child. A rewarded advert may be left at
    // any time (its reward is lost), so its button waits on the other side, clear of the ring.
    Vec2 corner = rewarded ? Vec2{0, 1} : Vec2{1, 1};
    Vec2 at = rewarded ? Vec2{100, -100} : Vec2{-100, -100};
    GameObject* close = ui::MakeRect(root, "Close", corner, corner, at, {120, 120});
    ui::AddImage(close, house.closeBackImage, house.closeBackImage.empty() ? kButton : Color::White());
    GameObject* icon = ui::MakeRect(close, "Icon", {0, 0}, {1, 1}, {0, 0}, {-44, -44});
    if (house.closeImage.empty())
        ui::AddText(icon, std::string(1, 'X'), 70, Color::White())->raycastTarget = false;
    else
        AddArt(icon, house.closeImage, Color::White())->preserveAspect = true;
    // Weak, because the overlay is kept across scene loads and its button could otherwise call a
    // service that is gone.
    std::weak_ptr<DesktopAdvertService> self = weak_from_this();
    ui::AddButton(close)->onClick = [self] {
        if (auto service = self.lock()) service->Close();
    };
    // Esc and the pad's B close it too, once it shows.
    close->AddComponent<FocusHint>()->cancel = true;
    s.close = close;
    s.overlay = root;
}

void DesktopAdvertService::RefreshOverlay() {
    if (!showing_) return;
    Showing& s = *showing_;
    // Rounded up, so 4.2 seconds left reads 5 and 0 comes only when the time has run out.
    int seconds = static_cast<int>(std::ceil(s.left));
    if (auto* ring = s.ring.Get()) ring->SetActive(seconds > 0);
    // With 4.2 of 5 seconds left the ring is 0.84 full. A length of 0 set in the options would
    // otherwise divide by zero.
    if (auto* fill = s.ringFill.Get()) fill->fillAmount = s.length > 0 ? s.left / s.length : 0;
    if (auto* number = s.ringNumber.Get()) number->text = std::to_string(seconds);
    if (auto* status = s.status.Get())
        if (auto* line = status->GetComponent<LocalizedText>()) {
            if (seconds > 0)
                line->SetTerm(options_.house.rewardInTerm, std::to_string(seconds));
            else
                line->SetTerm(options_.house.rewardEarnedTerm);
        }
    // For an interstitial this turns true in the same refresh that hides the ring, so the two
    // never share their corner.
    if (auto* close = s.close.Get()) close->SetActive(CanClose());
}

// Only notes the unit and place; the strip is built by ShowBanner. An old strip has to go because
// its position is fixed when it is built, and until the next ShowBanner no banner counts as shown.
void DesktopAdvertService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    bannerUnitId_ = adUnitId;
    bannerPosition_ = position;
    if (auto* o = banner_.Get()) engine_.Destroy(o);
    banner_ = nullptr;
}

void DesktopAdvertService::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (adUnitId != bannerUnitId_) return;
    // Kept for a strip not built yet. On a standing one the colour goes to the first image under
    // the root, the background, which BuildBanner makes before the art.
    bannerBackground_ = color;
    if (auto* o = banner_.Get())
        if (auto* img = o->GetComponentInChildren<Image>(true)) img->color = color;
}

void DesktopAdvertService::ShowBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnitId_ || bannerUnitId_.empty()) return;
    // Hiding only deactivates the strip, so it is built again only after CreateBanner or the loss
    // of its objects.
    if (!banner_.Get()) BuildBanner();
    bannerShown_ = true;
    if (auto* o = banner_.Get()) o->SetActive(true);
    UpdateInset();
}

void DesktopAdvertService::HideBanner(const std::string& adUnitId) {
    if (adUnitId != bannerUnitId_) return;
    bannerShown_ = false;
    if (auto* o = banner_.Get()) o->SetActive(false);
    UpdateInset();
}

// The flag says the banner is wanted, the handle that its objects still exist; both are needed.
bool DesktopAdvertService::IsBannerShown() const { return bannerShown_ && banner_.Get(); }

void DesktopAdvertService::UpdateInset() {
    Screen& screen = engine_.screen();
    bool reserve = IsBannerShown() && bannerPosition_ == BannerPosition::BottomCenter;
    float scale = Canvas::ScaleFor(static_cast<float>(screen.width), static_cast<float>(screen.height),
                                   {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    // Turns canvas units into screen pixels: at a scale of 0.5 the strip reserves 150 * 0.5 = 75.
    // A top banner reserves nothing. The value is written on each call, so a bottomInset set
    // elsewhere does not last.
    screen.bottomInset = reserve ? static_cast<int>(std::lround(kBannerHeight * scale)) : 0;
}

void DesktopAdvertService::BuildBanner() {
    Engine::BuildScope scope(engine_);
    GameObject* root = MakeRootCanvas(engine_, "Advert Banner");
    bool top = bannerPosition_ == BannerPosition::TopCenter;
    // Serves as anchor and as pivot, so the strip lies inside the screen at either edge.
    float edge = top ? 1.0f : 0.0f;
    // The background colour fills the screen's width behind the banner.
    GameObject* strip =
        ui::MakeRect(root, "Background", {0, edge}, {1, edge}, {0, 0}, {0, kBannerHeight}, {0.5f, edge});
    // It takes the presses that land on it: nothing of the game lies under it.
    ui::AddImage(strip, "", bannerBackground_);
    GameObject* ad = ui::MakeRect(strip, "Banner", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddArt(ad, "", kStrip);
    // The title takes the strip right of the house art's icons.
    GameObject* title = ui::MakeRect(ad, "Title", {0, 0}, {1, 1}, {190, 0}, {-580, -24});
    // With an empty term no LocalizedText is added, so the next line adds one for FillBanner to
    // set.
    AddTermText(title, "", 38, kLight);
    bannerTitle_ = title->AddComponent<LocalizedText>();
    GameObject* badge = ui::MakeRect(ad, "Badge", {1, 1}, {1, 1}, {-66, -26}, {112, 36});
    AddArt(badge, options_.house.badgeImage, kRingFill);
    AddTermText(ui::MakeFull(badge, "Label"), options_.house.badgeTerm, 22, kInk)->wrap = false;
    bannerArt_ = ad->GetComponent<Image>();
    banner_ = root;
    // Has to come after bannerArt_ and bannerTitle_ are set, as it fills the banner through them.
    FillBanner();
}

void DesktopAdvertService::FillBanner() {
    // Each fill starts a full turn, so a rebuilt banner stays its whole time too.
    bannerLeft_ = options_.bannerSeconds;
    if (options_.house.banners.empty()) return;
    const HouseAdvert& b = options_.house.banners[bannerIndex_ % options_.house.banners.size()];
    if (auto* img = bannerArt_.Get()) {
        img->sprite = b.image;
        img->color = Color::White();
    }
    if (auto* t = bannerTitle_.Get()) t->SetTerm(b.titleTerm);
}

}  // namespace engine
