#pragma once

// How the desktop's rating prompt is drawn: the game hands one in, so the dialog looks like the rest
// of the game's panels while the prompt keeps the limits of when it may come.

#include <functional>

#include "engine/services/RatingPrompt.h"

namespace engine {

class RatingPromptView {
  public:
    virtual ~RatingPromptView() = default;
    // Puts the dialog up; `answered` is called once, when the player picks an answer. False when it
    // cannot be shown now (nowhere to show it, or one already up).
    virtual bool Open(std::function<void(RatingAnswer)> answered) = 0;
};

}  // namespace engine
