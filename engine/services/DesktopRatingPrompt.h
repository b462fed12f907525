#pragma once

// The rating prompt on the desktop: a small panel over everything with the four answers as
// buttons. It closes on any answer; a second Show while open is ignored.

#include "engine/core/Handle.h"
#include "engine/services/RatingPrompt.h"

namespace engine {

class Engine;
class GameObject;

class DesktopRatingPrompt : public RatingPrompt {
  public:
    static constexpr int kSortingOrder = 1000;

    explicit DesktopRatingPrompt(RatingSettings settings) : settings_(std::move(settings)) {}

    void Show(std::function<void(RatingAnswer)> answered) override;
    const RatingSettings& settings() const override { return settings_; }

    // The open panel, for tests and the window's input; null when closed.
    GameObject* panel() const { return panel_.Get(); }
    // The button of an answer on the open panel, as a click would.
    void Answer(RatingAnswer answer);

  private:
    RatingSettings settings_;
    Handle<GameObject> panel_;
    std::function<void(RatingAnswer)> answered_;
};

}  // namespace engine
