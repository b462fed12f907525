#pragma once

// Asks for a store rating. The rate buttons open the game's page in the store; the platform's own
// prompt, offered after the opening stage's quests are finished, has its answer routed here. Holds
// no state: prompt and URL opener come from the engine's services.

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
