#pragma once

// Sends the player to rate the game: the rate buttons open the store page on a phone and the game's
// page (from the settings) on a desktop, where a short note says it opened; the platform's rating
// prompt, asked for once the first stage's quests are done, routes its answer the same way. The
// platform's prompt keeps its own limits of how often it comes. Stateless; the prompt and the URL
// opener are the engine's services.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/RatingPrompt.h"

namespace game {

class RateManager : public engine::Component {
  public:
    static constexpr const char* kStorePrefix = "market://details?id=";
    static constexpr const char* kIosStoreLink = "itms-apps://itunes.apple.com/app/id";
    static constexpr const char* kIosReviewSuffix = "?action=write-review";
    // The notes after the game's page was handed to the desktop, or could not be.
    static constexpr const char* kPageOpened = "Rating/Page_Opened";
    static constexpr const char* kPageFailed = "Rating/Page_Failed";

    // The rate buttons.
    static void OpenStore();
    // Asks the platform for its prompt; false when it held it back.
    static bool ShowPrompt();

    // The store page of the game on Android and wherever the store link is the default.
    static std::string StoreUrl();
    // Phones have a store; anything else is a desktop, with the game's page instead.
    static bool IsPhone(const std::string& platform);
    // What the rate buttons open on a platform ("Android", "iOS", "Linux", ...); empty when the
    // settings give the desktop no page.
    static std::string RateButtonUrl(const std::string& platform, const engine::RatingSettings& settings);
    // What an answer opens on a platform; none for refuse and postpone.
    static std::optional<std::string> UrlForAnswer(engine::RatingAnswer answer, const std::string& platform,
                                                   const engine::RatingSettings& settings);
    static void HandleAnswer(engine::RatingAnswer answer);

  private:
    static bool Open(const std::string& url);
    // On a desktop the page opens out of sight of the game: the note says whether it did.
    static void OpenPage(const std::string& url, const std::string& platform);
    static const engine::RatingSettings& Settings();
};

}  // namespace game
