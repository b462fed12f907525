/*
 * Keeps local notifications in two forms: pending_, which a worker thread waits on, and record_, a
 * JSON document saved after each change. The public calls and the worker share both under mutex_,
 * and wake_ makes the worker look again after a schedule, a cancel or a stop. Run lets go of the
 * lock around calls to the notifier, so a slow desktop does not hold up the game. The thread
 * starts with the first Schedule and is joined in the destructor.
 */
#include "engine/services/DesktopNotificationService.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/StateFile.h"

namespace engine {

namespace {

// Limits the history alone; Note drops the oldest entry beyond it, so a repeating notification
// cannot make the file grow without end.
constexpr size_t kHistoryLength = 200;

std::int64_t UnixMs(const LocalDateTime& t) { return t.unixSeconds * 1000 + t.millisecond; }

// "2026-06-16T20:00:00+02:00"
std::string IsoLocal(const LocalDateTime& t) {
    int offset = t.utcOffsetMinutes;
    char sign = offset < 0 ? '-' : '+';
    // The sign is split off first so that both parts divide as positive numbers: -90 minutes
    // becomes '-', 01 and 30.
    if (offset < 0) offset = -offset;
    char out[40];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, sign, offset / 60, offset % 60);
    return out;
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::filesystem::path file, std::function<LocalDateTime()> now,
                                                       std::unique_ptr<DesktopNotifier> notifier,
                                                       std::function<std::string(const std::string&)> iconPath)
    : file_(std::move(file)), now_(std::move(now)), notifier_(std::move(notifier)), iconPath_(std::move(iconPath)) {
    record_ = {{"channels", nlohmann::json::array()},
               {"scheduled", nlohmann::json::array()},
               {"history", nlohmann::json::array()}};
}

DesktopNotificationService::~DesktopNotificationService() {
    {
        // The flag changes under the lock, so the worker cannot check it, miss the wake and then
        // sleep on. The join comes before the members the thread uses are destroyed.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& c) {
    std::lock_guard lock(mutex_);
    auto& channels = record_["channels"];
    // Registering an id again replaces its old entry, so the record holds one entry per channel.
    for (auto it = channels.begin(); it != channels.end(); ++it)
        if ((*it)["id"] == c.id) {
            channels.erase(it);
            break;
        }
    channels.push_back({{"id", c.id},
                        {"name", c.name},
                        {"description", c.description},
                        {"importance", ToString(c.importance)},
                        {"canBypassDnd", c.canBypassDnd},
                        {"canShowBadge", c.canShowBadge},
                        {"enableLights", c.enableLights},
                        {"enableVibration", c.enableVibration},
                        {"vibrationPattern", c.vibrationPattern},
                        {"lockScreenVisibility", ToString(c.lockScreenVisibility)}});
    Save();
}

int DesktopNotificationService::Schedule(const LocalNotification& n, const std::string& channelId) {
    // Both callbacks run before the lock is taken, on the caller's thread. The delay is measured
    // on the game's clock and then laid on the steady clock: 20:00:05.500 asked for at 20:00:00 is
    // due in 5500 ms, and later changes to the wall clock do not move it. A time already past, or
    // no clock at all, means due at once.
    std::int64_t delayMs = now_ ? UnixMs(n.fireTime) - UnixMs(now_()) : 0;
    std::string icon = iconPath_ && !n.largeIcon.empty() ? iconPath_(n.largeIcon) : "";
    int id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(0, delayMs));
        pending_.push_back(
            {id, n.title, n.text, icon, due, std::chrono::seconds(std::max<std::int64_t>(0, n.repeatSeconds))});
        record_["scheduled"].push_back({{"id", id},
                                        {"channel", channelId},
                                        {"title", n.title},
                                        {"text", n.text},
                                        {"smallIcon", n.smallIcon},
                                        {"largeIcon", n.largeIcon},
                                        {"fireTime", IsoLocal(n.fireTime)},
                                        {"fireUnixMs", UnixMs(n.fireTime)},
                                        {"repeatSeconds", n.repeatSeconds}});
        Note({{"action", "scheduled"}, {"id", id}});
        Save();
        StartWorker();
    }
    // The worker may be asleep until a later due time and has to choose again.
    wake_.notify_all();
    return id;
}

void DesktopNotificationService::CancelAll() {
    {
        std::lock_guard lock(mutex_);
        // Noted before the list is emptied, while the count is still there. It counts recorded
        // entries, single ones already shown included, since Run takes those from pending_ only.
        Note({{"action", "cancelledAll"}, {"count", record_["scheduled"].size()}});
        pending_.clear();
        record_["scheduled"] = nlohmann::json::array();
        // The notifier is used from the worker thread alone, so closing is handed over as a flag;
        // with nothing shown so far there is nothing to close.
        closeShown_ = shown_.load() > 0;
        Save();
    }
    wake_.notify_all();
}

size_t DesktopNotificationService::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void DesktopNotificationService::StartWorker() {
#ifdef __EMSCRIPTEN__
    // A page has no thread to wait for due times and no notifier: the schedule is only recorded.
    return;
#endif
    // Called with mutex_ held, so the new thread waits at its first lock until Schedule is done.
    // An existing thread is kept.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
}

void DesktopNotificationService::Run() {
    std::unique_lock lock(mutex_);
    // Each pass does one thing and starts over, because the list and flags may change while the
    // lock is released. That also makes a wake without cause harmless.
    while (!stop_) {
        // Comes before the due times, so a cancel clears the old notifications before newer ones
        // are shown.
        if (closeShown_) {
            closeShown_ = false;
            lock.unlock();
            if (notifier_) notifier_->CloseAll();
            lock.lock();
            continue;
        }
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (std::chrono::steady_clock::now() < next->due) {
            wake_.wait_until(lock, next->due);
            continue;
        }
        // Copied, and re-armed or erased, before the lock is released, since next may not be valid
        // afterwards. A repeat counts from the planned time, so delays do not add up: due at
        // 10:00:00 with a 60 second repeat and shown at 10:00:02, it comes next at 10:01:00.
        Pending due = *next;
        if (due.repeat.count() > 0)
            next->due += due.repeat;
        else
            pending_.erase(next);
        lock.unlock();
        bool shown = notifier_ && notifier_->Show(due.title, due.text, due.icon);
        lock.lock();
        if (shown) {
            ++shown_;
            Note({{"action", "shown"}, {"id", due.id}});
            Save();
        }
    }
}

// The caller holds mutex_ and calls Save afterwards; this changes only the record in memory.
void DesktopNotificationService::Note(nlohmann::json entry) {
    // The wall clock: the worker thread notes too, and the game's clock is the main thread's.
    using namespace std::chrono;
    entry["atUnixMs"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    auto& history = record_["history"];
    history.push_back(std::move(entry));
    if (history.size() > kHistoryLength) history.erase(history.begin());
}

void DesktopNotificationService::Save() {
    // Takes the failure of create_directories in place of a thrown filesystem_error, which on the
    // worker thread would end the program.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Written beside and renamed, so a reader never sees half a file.
    StateFile::Replace(file_, record_.dump(2) + "\n", "notifications");
}

}  // namespace engine
