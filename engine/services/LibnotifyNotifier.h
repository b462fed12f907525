#pragma once

// Desktop notifications through libnotify, which talks to the notification daemon over the session
// bus. Without a session bus, or without a daemon on it, nothing is shown and one log line says so;
// the bus is looked for only when the first notification is due, so runs that never show one never
// touch it.

#include <string>
#include <vector>

#include "engine/services/DesktopNotifier.h"

namespace engine {

class LibnotifyNotifier : public DesktopNotifier {
  public:
    explicit LibnotifyNotifier(std::string appName);
    ~LibnotifyNotifier() override;

    bool Show(const std::string& title, const std::string& text, const std::string& iconPath) override;
    void CloseAll() override;

    // Whether the environment names a session bus at all (its address, or the user's bus socket).
    static bool HasSessionBus();

  private:
    bool Ready();

    std::string appName_;
    enum class State { Unknown, Ready, Unavailable } state_ = State::Unknown;
    std::vector<void*> shown_;  // NotifyNotification*, kept to close them
};

}  // namespace engine
