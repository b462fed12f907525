#pragma once

// Local notifications: the app registers its channels, schedules notifications on a channel with a
// fire time and an optional repeat, and can cancel every notification it scheduled or showed.
// Called on the main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Clock.h"

namespace engine {

enum class NotificationImportance { None, Min, Low, Default, High };
enum class LockScreenVisibility { Default, Public, Private, Secret };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    // Icon names the app ships; empty keeps the service's default.
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime fireTime{};
    // Seconds between repeats after the first; 0 fires once.
    std::int64_t repeatSeconds = 0;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The notification's id.
    virtual int Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

const char* ToString(NotificationImportance importance);
const char* ToString(LockScreenVisibility visibility);

}  // namespace engine
