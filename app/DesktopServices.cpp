/*
 * Gives an Engine its desktop services: adverts, attribution, analytics, social, notifications,
 * link opening and the rating prompt. InstallDesktopServices chooses one state folder for the
 * service records and then runs the installers in turn, while the rating answers go to the data
 * folder. A settings file that fails to load with a DataError costs a warning and the settings it
 * held, not the start-up. Under Emscripten there is no notifier, and links go through the page.
 */
#include "app/DesktopServices.h"

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/BuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/Clock.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/services/AdvertSettings.h"
#include "engine/services/AttributionSettings.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/DesktopRatingPrompt.h"
#include "engine/services/DesktopSocialService.h"
#include "engine/services/HouseAdverts.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/JsonLinesAttribution.h"
#include "engine/services/StateDir.h"
#include "engine/services/UrlOpener.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include "engine/services/LibnotifyNotifier.h"
#include "engine/services/XdgUrlOpener.h"
#endif
#include "game/rating/RatingPanelView.h"
#include "game/services/AdsVideoController.h"
#include "game/services/InitAttributionController.h"

namespace app {

namespace {

// The analytics check runs on a worker thread; the first frame waits for its answer (it takes a
// moment), so that a headless run, whose frames come as fast as they can, reports the same events
// every time it is run.
class AnalyticsCheckWait : public engine::EngineSystem {
  public:
    // Holds the service weakly, so this system does not prolong its life; if the service is gone
    // by the first frame, there is nothing to wait for.
    explicit AnalyticsCheckWait(std::weak_ptr<engine::JsonLinesAnalytics> analytics)
        : analytics_(std::move(analytics)) {}
    void Input(engine::Engine&) override {
        if (done_) return;
        // Set before the wait, so only the first Input call can hold up a frame, whatever the
        // check's outcome.
        done_ = true;
        if (auto a = analytics_.lock()) a->WaitForCheck(std::chrono::seconds(2));
    }

  private:
    std::weak_ptr<engine::JsonLinesAnalytics> analytics_;
    bool done_ = false;
};

// RunGame asks to keep state in the data folder whenever that folder was chosen for the run. This
// includes a replay's scratch folder, so a replay's service records stay out of the player's own.
std::filesystem::path StateFolder(const std::filesystem::path& dataDir, bool keepStateInDataDir) {
    if (keepStateInDataDir) return dataDir;
    if (auto dir = engine::StateDir::Resolve()) return *dir;
    engine::Log::Warning("no state folder (XDG_STATE_HOME, HOME); service records go to " + dataDir.string());
    return dataDir;
}

void InstallAdverts(engine::Engine& engine) {
    engine::DesktopAdvertOptions options;
    // The two files are loaded in separate try blocks because they fail separately: without house
    // art the service is still installed with default options, and the advert settings are still
    // read.
    try {
        options.house = engine::HouseAdverts::Load(engine::AssetPaths::Resolve("settings/house_adverts.json"),
                                                   engine::AssetPaths::Root());
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("the adverts show no house art: ") + e.what());
    }
    engine::DesktopAdvertService::Install(engine, options);
    try {
        // Loaded in full before either controller is touched, so a broken file leaves both as they
        // were rather than only one of them changed.
        engine::AdvertSettings settings =
            engine::AdvertSettings::Load(engine::AssetPaths::Resolve("settings/adverts.json"));
        game::AdsVideoController::ApplySettings(settings);
        game::InitAttributionController::ApplySettings(settings);
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("adverts are off: ") + e.what());
    }
}

void InstallAttribution(engine::Engine& engine, const std::filesystem::path& stateDir) {
    // The service is registered before its settings are read, so it is present even when
    // attribution.json cannot be loaded.
    engine.SetService<engine::AttributionService>(
        std::make_shared<engine::JsonLinesAttribution>(stateDir / "attribution.jsonl"));
    try {
        game::InitAttributionController::ApplySettings(
            engine::AttributionSettings::Load(engine::AssetPaths::Resolve("settings/attribution.json")));
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("attribution is off: ") + e.what());
    }
}

void InstallNotifications(engine::Engine& engine, const std::filesystem::path& stateDir) {
    // Looks the clock up at each call instead of keeping a pointer, so it follows whichever clock
    // the engine holds at that moment, and falls back to system time when there is none. It refers
    // to the engine, so it must not be called after the engine is gone.
    auto now = [&engine] {
        if (auto* clock = engine.GetService<engine::Clock>()) return clock->Now();
        using namespace std::chrono;
        return engine::LocalDateTime::FromUnixMs(
            duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(), 0);
    };
    // A name such as "harvest" becomes art/notifications/harvest.svg. A picture that cannot be
    // resolved gives an empty string, so a missing icon does not throw into the notification
    // service.
    auto icon = [](const std::string& name) -> std::string {
        try {
            return engine::AssetPaths::Resolve("art/notifications/" + name + ".svg").string();
        } catch (const engine::DataError&) {
            return "";
        }
    };
#ifdef __EMSCRIPTEN__
    // The page asks the browser for no permission, so it shows no notification.
    std::unique_ptr<engine::DesktopNotifier> notifier;
#else
    auto notifier = std::make_unique<engine::LibnotifyNotifier>(engine::build::kDataFolder);
#endif
    // The service takes over the notifier, which is null in an Emscripten build.
    engine.SetService<engine::NotificationService>(std::make_shared<engine::DesktopNotificationService>(
        stateDir / "notifications.json", now, std::move(notifier), icon));
}

#ifdef __EMSCRIPTEN__
// Links open in a new tab of the player's browser.
class PageUrlOpener : public engine::UrlOpener {
  public:
    bool Open(const std::string& url) override {
        return EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") ? 1 : 0; }, url.c_str()) != 0;
    }
};
#endif

// The prompt is installed whether or not the store settings load; after a DataError it works from
// default RatingSettings.
void InstallRating(engine::Engine& engine, const std::filesystem::path& dataDir) {
    engine::RatingSettings rating;
    try {
        rating = engine::RatingSettings::Load(engine::AssetPaths::Resolve("settings/rating.json"));
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("the rating prompt has no store settings: ") + e.what());
    }
    // The prompt's answers stay with the save they belong to, apart from the game's own keys.
    engine.SetService<engine::RatingPrompt>(std::make_shared<engine::DesktopRatingPrompt>(
        rating, dataDir / kRatingRecord, std::make_shared<game::RatingPanelView>()));
}

}  // namespace

// Call this before the first tick, since AnalyticsCheckWait does its waiting in its first Input
// call.
void InstallDesktopServices(engine::Engine& engine, const std::filesystem::path& dataDir, bool keepStateInDataDir) {
    const std::filesystem::path stateDir = StateFolder(dataDir, keepStateInDataDir);
    InstallAdverts(engine);
    InstallAttribution(engine, stateDir);
    // The service slot and the waiting system need the same object. The system keeps only a weak
    // reference, so once this function returns, it is the registered service that keeps the object
    // alive.
    auto analytics = std::make_shared<engine::JsonLinesAnalytics>(stateDir / "analytics.jsonl");
    engine.SetService<engine::AnalyticsService>(analytics);
    engine.AddSystem<AnalyticsCheckWait>(analytics);
    // After the adverts: it watches them to know when the game is covered.
    engine::DesktopSocialService::Install(engine, stateDir / "social.jsonl");
    InstallNotifications(engine, stateDir);
#ifdef __EMSCRIPTEN__
    engine.SetService<engine::UrlOpener>(std::make_shared<PageUrlOpener>());
#else
    engine.SetService<engine::UrlOpener>(std::make_shared<engine::XdgUrlOpener>());
#endif
    // Takes dataDir rather than stateDir; the two differ when state is not kept with the data and
    // a separate state folder was found.
    InstallRating(engine, dataDir);
}

}  // namespace app
