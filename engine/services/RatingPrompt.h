#pragma once

// The platform's "rate us" dialog as the game sees it: Show() asks for it and the answer the player
// gives comes back through the callback. The platform decides whether it comes up at all (a phone's
// runtime rate-limits its dialog; the desktop's keeps its own limits). The iOS app id, the feedback
// address and the game's web page come from settings.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class RatingAnswer { Refuse, Postpone, Feedback, Rate };

struct RatingSettings {
    std::string storeAppId;
    std::string supportEmail;
    // Where the rate buttons and the "rate" answer lead on a platform without an app store.
    std::string gamePage;

    // {"storeAppId": "...", "supportEmail": "...", "gamePage": "..."}; throws a DataError naming the
    // file and field.
    static RatingSettings Load(const std::filesystem::path& file);
};

class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    // True when the dialog came up: `answered` is then called once, with the player's answer (or never,
    // if the dialog goes with its scene). False when the platform holds it back; nothing is called.
    virtual bool Show(std::function<void(RatingAnswer)> answered) = 0;
    virtual const RatingSettings& settings() const = 0;
};

}  // namespace engine
