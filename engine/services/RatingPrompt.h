#pragma once

// The store-rating prompt of the platform: shown with its default content, it reports one of
// four answers. Its settings hold the store app identifier and the support e-mail address.

#include <functional>
#include <string>

namespace engine {

enum class RatingAnswer { Refuse, Postpone, Feedback, Rate };

struct RatingSettings {
    std::string storeAppId;
    std::string supportEmail;
};

class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    // `answered` is called once, with the player's answer.
    virtual void Show(std::function<void(RatingAnswer)> answered) = 0;
    virtual const RatingSettings& settings() const = 0;
};

}  // namespace engine
