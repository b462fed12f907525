#pragma once

// The platform's "rate us" dialog as the game sees it: Show() puts it up and the answer the player
// gives comes back through the callback; the iOS app id and the feedback address come from settings.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class RatingAnswer { Refuse, Postpone, Feedback, Rate };

struct RatingSettings {
    std::string storeAppId;
    std::string supportEmail;

    // {"storeAppId": "...", "supportEmail": "..."}; throws a DataError naming the file and field.
    static RatingSettings Load(const std::filesystem::path& file);
};

class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    // `answered` is called once, with the player's answer.
    virtual void Show(std::function<void(RatingAnswer)> answered) = 0;
    virtual const RatingSettings& settings() const = 0;
};

}  // namespace engine
