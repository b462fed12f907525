#include "app/DesktopServices.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/services/AdvertSettings.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/services/DesktopRatingPrompt.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/XdgUrlOpener.h"
#include "game/services/AdsVideoController.h"

namespace app {

void InstallDesktopServices(engine::Engine& engine, const std::filesystem::path& dataDir) {
    auto adverts = engine::DesktopAdvertService::Install(engine);
    try {
        engine::AdvertSettings settings =
            engine::AdvertSettings::Load(engine::AssetPaths::Resolve("settings/adverts.json"));
        game::AdsVideoController::ApplySettings(settings);
        adverts->Initialise(settings.sdkKey);
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("adverts are off: ") + e.what());
    }
    engine.SetService<engine::AnalyticsService>(
        std::make_shared<engine::JsonLinesAnalytics>(dataDir / "analytics.jsonl"));
    engine.SetService<engine::UrlOpener>(std::make_shared<engine::XdgUrlOpener>());
    engine::RatingSettings rating;
    try {
        engine::JsonReader r = engine::JsonFile::Load(engine::AssetPaths::Resolve("settings/rating.json"));
        r.AllowOnly({"storeAppId", "supportEmail"});
        rating.storeAppId = r["storeAppId"].String();
        rating.supportEmail = r["supportEmail"].String();
    } catch (const engine::DataError& e) {
        engine::Log::Warning(std::string("the rating prompt has no store settings: ") + e.what());
    }
    engine.SetService<engine::RatingPrompt>(std::make_shared<engine::DesktopRatingPrompt>(rating));
}

}  // namespace app
