/*
 * Keeps one reminder pending while the player is away. Losing focus or quitting leads through
 * ScheduleOnce to SendNotification, and regaining focus cancels everything and clears the flag.
 * isRegisterNotification links the two sides: a quit that follows a loss of focus finds it set and
 * does not schedule a second reminder.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/io/Clock.h"
#include "engine/services/NotificationService.h"

namespace game {

void NotificationManager::OnCreate() {
    if (NotificationManager* other = instance_.Get(); other && other != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance_ = this;
    engine().KeepAcrossLoads(&gameObject());
}

void NotificationManager::Start() {
    InitNotification();
    isRegisterNotification = false;
}

void NotificationManager::InitNotification() {
    auto* service = engine().GetService<engine::NotificationService>();
    if (!service) return;
    engine::NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationImportance::High;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = engine::LockScreenVisibility::Default;
    service->RegisterChannel(channel);
}

std::string NotificationManager::GetNotification() {
    int pick = engine().random().Range(0, 2);
    const char* term = pick == 1 ? "Notification/Push_Notification_1" : "Notification/Push_Notification_0";
    auto* loc = engine().GetService<engine::Localization>();
    // Without the localisation service the term itself becomes the text.
    return loc ? loc->GetText(term) : term;
}

void NotificationManager::SendNotification(int time) {
    auto* service = engine().GetService<engine::NotificationService>();
    auto* clock = engine().GetService<engine::Clock>();
    if (!service || !clock) return;
    engine::LocalDateTime now = clock->Now();
    engine::LocalNotification n;
    n.title = kTitle;
    // The text is picked and translated now, at scheduling, not when the reminder fires.
    n.text = GetNotification();
    n.largeIcon = kLargeIcon;
    // Works in milliseconds to keep the current fraction of a second: at 1000 s and 250 ms, a time
    // of 60 gives (1000 + 60) * 1000 + 250 = 1060250, exactly 60 seconds from now.
    n.fireTime =
        engine::LocalDateTime::FromUnixMs((now.unixSeconds + time) * 1000 + now.millisecond, now.utcOffsetMinutes);
    n.repeatSeconds = time;
    service->Schedule(n, kChannelId);
}

void NotificationManager::ScheduleOnce() {
    if (isRegisterNotification) return;
    SendNotification(timeSendNotification);
    isRegisterNotification = true;
}

void NotificationManager::OnApplicationFocus(bool focused) {
    // A duplicate has a flag of its own, so without this check it could schedule a second reminder
    // before it is gone.
    if (instance_.Get() != this) return;
    if (focused) {
        if (auto* service = engine().GetService<engine::NotificationService>()) service->CancelAll();
        isRegisterNotification = false;
    } else {
        ScheduleOnce();
    }
}

void NotificationManager::OnApplicationQuit() {
    if (instance_.Get() == this) ScheduleOnce();
}

}  // namespace game
