/*
 * Turns a wish to rate or to write to support into a URL and passes it to the engine's URL opener.
 * ShowPrompt gives the prompt a callback, HandleAnswer takes the answer and asks UrlForAnswer for
 * the link, and Open sends it off; OpenStore goes straight to Open. The engine and its services
 * are looked up on each call, so these calls can be made with no engine running.
 */
#include "game/services/RateManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/UrlOpener.h"

namespace game {

std::string RateManager::StoreUrl() { return kStorePrefix + engine::DeviceInfo::PackageIdentifier(); }

void RateManager::Open(const std::string& url) {
    auto* engine = engine::Engine::CurrentOrNull();
    auto* opener = engine ? engine->GetService<engine::UrlOpener>() : nullptr;
    if (!opener) {
        engine::Log::Warning("No URL opener; not opening " + url);
        return;
    }
    opener->Open(url);
}

void RateManager::OpenStore() { Open(StoreUrl()); }

// Feedback ignores the platform, whereas Rate yields nothing outside iOS and Android; OpenStore
// makes no such check and uses the store link everywhere.
std::optional<std::string> RateManager::UrlForAnswer(engine::RatingAnswer answer, const std::string& platform,
                                                     const engine::RatingSettings& settings) {
    switch (answer) {
        case engine::RatingAnswer::Rate:
            if (platform == "iOS") return kIosStoreLink + settings.storeAppId + kIosReviewSuffix;
            if (platform == "Android") return StoreUrl();
            return std::nullopt;
        case engine::RatingAnswer::Feedback:
            return "mailto:" + settings.supportEmail;
        case engine::RatingAnswer::Refuse:
        case engine::RatingAnswer::Postpone:
            return std::nullopt;
    }
    // Reached only if answer holds a value outside the enumerators listed above.
    return std::nullopt;
}

void RateManager::HandleAnswer(engine::RatingAnswer answer) {
    auto* engine = engine::Engine::CurrentOrNull();
    auto* prompt = engine ? engine->GetService<engine::RatingPrompt>() : nullptr;
    // Default settings stand in when there is no prompt service, so an answer passed in directly
    // is still resolved.
    engine::RatingSettings none;
    if (auto url = UrlForAnswer(answer, engine::DeviceInfo::Platform(), prompt ? prompt->settings() : none)) Open(*url);
}

void RateManager::ShowPrompt() {
    auto* engine = engine::Engine::CurrentOrNull();
    auto* prompt = engine ? engine->GetService<engine::RatingPrompt>() : nullptr;
    if (!prompt) return;
    prompt->Show([](engine::RatingAnswer answer) { HandleAnswer(answer); });
}

}  // namespace game
