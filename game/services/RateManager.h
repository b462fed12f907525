#pragma once

// Sends the player to the store to rate the game: the rate buttons open the store page, and the
// platform's rating prompt, shown once the first stage's quests are done, routes its answer.
// Stateless; the prompt and the URL opener are the engine's services.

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

    static void OpenStore();
    static void ShowPrompt();

    // The store page of the game on Android and wherever the store link is the default.
    static std::string StoreUrl();
    // What an answer opens on a platform ("iOS", "Android", ...); none for refuse and postpone.
    static std::optional<std::string> UrlForAnswer(engine::RatingAnswer answer, const std::string& platform,
                                                   const engine::RatingSettings& settings);
    static void HandleAnswer(engine::RatingAnswer answer);

  private:
    static void Open(const std::string& url);
};

}  // namespace game
