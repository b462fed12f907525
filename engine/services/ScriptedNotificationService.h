#pragma once

// The notification service of tests: it keeps the registered channels and the scheduled
// notifications with their channel, until they are cancelled, and counts the cancels.

#include <string>
#include <vector>

#include "engine/services/NotificationService.h"

namespace engine {

class ScriptedNotificationService : public NotificationService {
  public:
    struct Scheduled {
        int id;
        LocalNotification notification;
        std::string channelId;
    };

    void RegisterChannel(const NotificationChannel& channel) override { channels_.push_back(channel); }
    int Schedule(const LocalNotification& notification, const std::string& channelId) override {
        scheduled_.push_back({nextId_, notification, channelId});
        ++scheduleCalls_;
        return nextId_++;
    }
    void CancelAll() override {
        scheduled_.clear();
        ++cancelAllCalls_;
    }

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    int scheduleCalls() const { return scheduleCalls_; }
    int cancelAllCalls() const { return cancelAllCalls_; }

  private:
    std::vector<NotificationChannel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
    int scheduleCalls_ = 0;
    int cancelAllCalls_ = 0;
};

}  // namespace engine
