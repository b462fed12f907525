#pragma once

// The daily come-back reminder. Going to the background (or quitting) schedules one local
// notification, due after timeSendNotification seconds and repeating at that interval; coming back
// to the foreground cancels whatever the game scheduled or showed. One instance lives for the whole
// run; copies made later remove themselves.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/NotificationTuning.h"

namespace game {

class NotificationManager : public engine::Component {
  public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kTitle = "Orchardine";
    static constexpr const char* kLargeIcon = "icon_0";

    static NotificationManager* Instance() { return instance_.Get(); }

    bool isRegisterNotification = false;
    // The designers' values, as the scene hands them over; timeSendNotification is the delay.
    NotificationTuning tuning;
    int& timeSendNotification = tuning.timeSendNotification;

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
