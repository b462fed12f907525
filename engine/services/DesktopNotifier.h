#pragma once

// Puts a notification on the desktop's screen, for the desktop notification service. Called only
// from that service's worker thread.

#include <string>

namespace engine {

class DesktopNotifier {
  public:
    virtual ~DesktopNotifier() = default;
    // False when nothing could be shown (no notification service on this desktop).
    virtual bool Show(const std::string& title, const std::string& text, const std::string& iconPath) = 0;
    // Takes every notification it showed off the screen.
    virtual void CloseAll() = 0;
};

}  // namespace engine
