/*
 * Combines two flags, an advert covering the game and the app being paused, into one answer, and
 * tells the callback given to Init whenever that answer flips. Install wires up the inputs:
 * PauseWatcher feeds the pause flag, and listeners on the interstitial and rewarded formats feed
 * the cover flag. They hold the service weakly, so none of them keeps it alive. Activations take a
 * separate path: after Init, ActivateApp appends a JSON line to the file.
 */
#include "engine/services/DesktopSocialService.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/services/AdvertService.h"
#include "engine/services/StateFile.h"

namespace engine {

namespace {

// Hears the app's pauses for the service; the engine owns the service through its service table.
class PauseWatcher : public EngineSystem {
  public:
    explicit PauseWatcher(std::weak_ptr<DesktopSocialService> service) : service_(std::move(service)) {}
    void ApplicationPause(Engine&, bool paused) override {
        if (auto s = service_.lock()) s->SetPaused(paused);
    }

  private:
    std::weak_ptr<DesktopSocialService> service_;
};

}  // namespace

std::shared_ptr<DesktopSocialService> DesktopSocialService::Install(Engine& engine, std::filesystem::path file,
                                                                    std::function<std::int64_t()> unixMs) {
    auto service = std::make_shared<DesktopSocialService>(std::move(file), std::move(unixMs));
    engine.SetService<SocialService>(service);
    engine.AddSystem<PauseWatcher>(service);
    if (auto* adverts = engine.GetService<AdvertService>()) {
        std::weak_ptr<DesktopSocialService> weak = service;
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            AdvertListener l;
            l.displayed = [weak](const AdInfo&) {
                if (auto s = weak.lock()) s->SetAdvertCovering(true);
            };
            l.hidden = [weak](const AdInfo&) {
                if (auto s = weak.lock()) s->SetAdvertCovering(false);
            };
            l.displayFailed = [weak](const AdInfo&, const AdError&) {
                if (auto s = weak.lock()) s->SetAdvertCovering(false);
            };
            adverts->AddListener(format, std::move(l));
        }
    }
    return service;
}

DesktopSocialService::DesktopSocialService(std::filesystem::path file, std::function<std::int64_t()> unixMs)
    : file_(std::move(file)), unixMs_(std::move(unixMs)) {
    // An empty std::function throws when called, so a missing clock is replaced here, once, and
    // ActivateApp can call it unchecked.
    if (!unixMs_)
        unixMs_ = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
}

void DesktopSocialService::Init(std::function<void()> onInitialised, std::function<void(bool)> onHideGame) {
    // Both members are set before the callback runs, so onInitialised may itself call ActivateApp
    // and have it count.
    initialised_ = true;
    onHideGame_ = std::move(onHideGame);
    if (onInitialised) onInitialised();
}

void DesktopSocialService::ActivateApp() {
    if (!initialised_) return;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    nlohmann::json line{{"event", "activate_app"}, {"timeMs", unixMs_()}};
    StateFile::AppendLine(file_, line.dump(), "social");
}

void DesktopSocialService::SetAdvertCovering(bool covering) {
    // The old answer must be taken before the flag changes, as Changed compares it with the new
    // one.
    bool was = gameShown();
    covered_ = covering;
    Changed(was);
}

void DesktopSocialService::SetPaused(bool paused) {
    bool was = gameShown();
    paused_ = paused;
    Changed(was);
}

// Fires on a flip of the combined answer, not of one flag, and passes true for shown. Minimising
// during an advert goes from hidden to hidden and calls nothing; if the advert then closes, the
// game is still hidden; only restoring the window calls back, with true.
void DesktopSocialService::Changed(bool wasShown) {
    if (gameShown() != wasShown && onHideGame_) onHideGame_(gameShown());
}

}  // namespace engine
