#pragma once

// Local notifications on a desktop. Every channel, scheduled notification and cancel is recorded in
// a JSON file (rewritten on each change; it describes this run, since only a running game can show
// its reminders here). A worker thread waits for the next fire time and, while the game still runs
// (in the background or not), puts the notification on the desktop through a DesktopNotifier and
// re-arms it by its repeat interval. Fire times are read against the clock `now` gives, the same
// clock the game computed them with.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/DesktopNotifier.h"
#include "engine/services/NotificationService.h"

namespace engine {

class DesktopNotificationService : public NotificationService {
  public:
    // iconPath turns an icon name ("icon_0") into a file the notifier can show; "" for none.
    DesktopNotificationService(std::filesystem::path file, std::function<LocalDateTime()> now,
                               std::unique_ptr<DesktopNotifier> notifier,
                               std::function<std::string(const std::string& icon)> iconPath = nullptr);
    // Stops the worker; nothing more is shown.
    ~DesktopNotificationService() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;

    // Scheduled and not cancelled.
    size_t PendingCount() const;
    // Put on the desktop so far, repeats included.
    int ShownCount() const { return shown_.load(); }
    const std::filesystem::path& file() const { return file_; }

  private:
    using SteadyTime = std::chrono::steady_clock::time_point;
    struct Pending {
        int id;
        std::string title;
        std::string text;
        std::string icon;
        SteadyTime due;
        std::chrono::milliseconds repeat;
    };

    void Run();
    void Note(nlohmann::json entry);
    void Save();
    void StartWorker();

    std::filesystem::path file_;
    std::function<LocalDateTime()> now_;
    std::unique_ptr<DesktopNotifier> notifier_;
    std::function<std::string(const std::string&)> iconPath_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    bool closeShown_ = false;
    bool stop_ = false;
    int nextId_ = 1;
    nlohmann::json record_;
    std::atomic<int> shown_{0};
    std::thread worker_;
};

}  // namespace engine
