#pragma once

// Reminds the player to come back: when the app goes to the background or quits, one local
// notification is scheduled for timeSendNotification seconds later, repeating at that interval;
// when the app comes back to the foreground every notification of the game is cancelled. It lives
// for the whole run; a later copy lets itself go.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class NotificationManager : public engine::Component {
  public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kTitle = "Orchardine";
    static constexpr const char* kLargeIcon = "icon_0";

    static NotificationManager* Instance() { return instance_.Get(); }

    bool isRegisterNotification = false;
    int timeSendNotification = 86400;

    void InitNotification();
    void SendNotification(int time);
    // One of the two reminder texts in the current language, picked with equal chance.
    std::string GetNotification();

    void OnCreate() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    void ScheduleOnce();

    static inline engine::Handle<NotificationManager> instance_;
};

}  // namespace game
