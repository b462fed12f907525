#pragma once

// The social SDK: initialised once with two callbacks, then told each time the app is activated.
// While the platform covers the game (a full-screen advert, the app in the background) it says so
// through the second callback, false while covered and true when the game shows again. Callbacks
// come on the main thread.

#include <functional>

namespace engine {

class SocialService {
  public:
    virtual ~SocialService() = default;
    virtual bool IsInitialised() const = 0;
    virtual void Init(std::function<void()> onInitialised, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
