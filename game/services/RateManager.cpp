/*
 * Turns a press of a rate button, or an answer to the rating prompt, into a URL and hands it to
 * the engine's opener. Both routes read the platform and the settings first and then choose the
 * URL. A rating goes on through OpenPage, which adds the desktop note, while a feedback mail goes
 * straight to Open. The engine and its services are looked up anew on each call, and each lookup
 * has a fallback for a missing one.
 */
#include "game/services/RateManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/UrlOpener.h"
#include "game/rating/RateNotice.h"

namespace game {

std::string RateManager::StoreUrl() { return kStorePrefix + engine::DeviceInfo::PackageIdentifier(); }

bool RateManager::IsPhone(const std::string& platform) { return platform == "Android" || platform == "iOS"; }

const engine::RatingSettings& RateManager::Settings() {
    // Static, so the returned reference stays valid when there is no engine or no prompt; callers
    // then get default settings.
    static const engine::RatingSettings none;
    auto* engine = engine::Engine::CurrentOrNull();
    auto* prompt = engine ? engine->GetService<engine::RatingPrompt>() : nullptr;
    return prompt ? prompt->settings() : none;
}

bool RateManager::Open(const std::string& url) {
    auto* engine = engine::Engine::CurrentOrNull();
    auto* opener = engine ? engine->GetService<engine::UrlOpener>() : nullptr;
    if (!opener) {
        engine::Log::Warning("No URL opener; not opening " + url);
        return false;
    }
    return opener->Open(url);
}

void RateManager::OpenPage(const std::string& url, const std::string& platform) {
    // An empty URL never reaches Open and counts as not opened: a desktop without a game page logs
    // the warning and shows kPageFailed.
    bool opened = !url.empty() && Open(url);
    if (url.empty()) engine::Log::Warning("rating: the settings name no page of the game to open");
    if (IsPhone(platform)) return;
    if (auto* engine = engine::Engine::CurrentOrNull()) RateNotice::Show(*engine, opened ? kPageOpened : kPageFailed);
}

std::string RateManager::RateButtonUrl(const std::string& platform, const engine::RatingSettings& settings) {
    return IsPhone(platform) ? StoreUrl() : settings.gamePage;
}

void RateManager::OpenStore() {
    const std::string platform = engine::DeviceInfo::Platform();
    OpenPage(RateButtonUrl(platform, Settings()), platform);
}

std::optional<std::string> RateManager::UrlForAnswer(engine::RatingAnswer answer, const std::string& platform,
                                                     const engine::RatingSettings& settings) {
    switch (answer) {
        case engine::RatingAnswer::Rate:
            // Tested before RateButtonUrl, which would give iOS the common phone link from
            // StoreUrl().
            if (platform == "iOS") return kIosStoreLink + settings.storeAppId + kIosReviewSuffix;
            return RateButtonUrl(platform, settings);
        case engine::RatingAnswer::Feedback:
            return "mailto:" + settings.supportEmail;
        case engine::RatingAnswer::Refuse:
        case engine::RatingAnswer::Postpone:
            return std::nullopt;
    }
    return std::nullopt;
}

void RateManager::HandleAnswer(engine::RatingAnswer answer) {
    const std::string platform = engine::DeviceInfo::Platform();
    std::optional<std::string> url = UrlForAnswer(answer, platform, Settings());
    // Only nullopt stops here. An empty URL for Rate goes on to OpenPage for its warning and note.
    if (!url) return;
    if (answer == engine::RatingAnswer::Rate)
        OpenPage(*url, platform);
    else
        Open(*url);
}

bool RateManager::ShowPrompt() {
    auto* engine = engine::Engine::CurrentOrNull();
    auto* prompt = engine ? engine->GetService<engine::RatingPrompt>() : nullptr;
    if (!prompt) return false;
    return prompt->Show([](engine::RatingAnswer answer) { HandleAnswer(answer); });
}

}  // namespace game
