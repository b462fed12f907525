/*
 * Runs the desktop notification service against a fake notifier and a fake clock, and checks both
 * what it shows and the JSON record it keeps on disk. Reminders are shown without any call from
 * the test, so the tests poll with a time limit and read the shared results under a lock. The last
 * test uses the real libnotify notifier with the session bus taken away, and puts the environment
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FakeClock.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/LibnotifyNotifier.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Counts what would go on the desktop; shared with the test, as the service owns the notifier.
struct Shown {
    // Guards the fields below, which are written by whichever thread calls the notifier while the
    // test reads them.
    std::mutex m;
    std::vector<std::string> texts;
    std::vector<std::string> icons;
    int closeAll = 0;
    // Takes the lock itself, so it must not be called by code that already holds it: the mutex is
    // not recursive and the thread would block on itself.
    size_t Count() {
        std::lock_guard lock(m);
        return texts.size();
    }
};

class FakeNotifier : public DesktopNotifier {
  public:
    explicit FakeNotifier(std::shared_ptr<Shown> shown) : shown_(std::move(shown)) {}
    bool Show(const std::string&, const std::string& text, const std::string& icon) override {
        std::lock_guard lock(shown_->m);
        // Both lists grow under one lock, so the same index in each belongs to the same
        // notification.
        shown_->texts.push_back(text);
        shown_->icons.push_back(icon);
        return true;
    }
    void CloseAll() override {
        std::lock_guard lock(shown_->m);
        ++shown_->closeAll;
    }

  private:
    std::shared_ptr<Shown> shown_;
};

// Polls every 5 milliseconds and gives up with false once the time has passed. The condition is
// tested before the first sleep, and no lock is held while it runs, so it may take its own. The
// steady clock keeps the limit right if the system time is changed.
bool WaitFor(const std::function<bool()>& done, double seconds = 5) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class DesktopNotificationTest : public ::testing::Test {
  protected:
    DesktopNotificationTest() {
        clock.Set(2026, 6, 15, 20, 0, 0);
        // The clock callback reads the fixture's own clock through this, so the service must not
        // outlive it.
        service = std::make_unique<DesktopNotificationService>(
            dir / "state" / "notifications.json", [this] { return clock.Now(); }, std::make_unique<FakeNotifier>(shown),
            [](const std::string& icon) { return "/icons/" + icon + ".svg"; });
    }
    LocalNotification Reminder(double inSeconds, std::int64_t repeat, const std::string& text = "Come back") {
        LocalNotification n;
        n.title = "Title";
        n.text = text;
        n.largeIcon = "icon_0";
        // Counts from the fake clock, with fractions kept to the millisecond: 0.05 seconds becomes
        // 50. The 120 is the same offset the clock was made with, and appears as +02:00 in the
        // record.
        n.fireTime = LocalDateTime::FromUnixMs(clock.UnixMs() + static_cast<std::int64_t>(inSeconds * 1000), 120);
        n.repeatSeconds = repeat;
        return n;
    }
    // Reads the file afresh on each call, so a copy taken before a change has to be fetched again.
    // Parsing throws if the file is missing or broken.
    nlohmann::json Record() {
        std::ifstream in(dir / "state" / "notifications.json");
        return nlohmann::json::parse(in);
    }

    test::TempDir dir;
    FakeClock clock{0, 120};
    std::shared_ptr<Shown> shown = std::make_shared<Shown>();
    // Last on purpose: members are destroyed in reverse, so the service goes before the clock and
    // folder it uses.
    std::unique_ptr<DesktopNotificationService> service;
};

}  // namespace

TEST_F(DesktopNotificationTest, RecordsTheChannelTheScheduledReminderAndTheCancel) {
    NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Default Channel";
    channel.importance = NotificationImportance::High;
    service->RegisterChannel(channel);
    service->RegisterChannel(channel);  // registering again replaces it
    // 86400 seconds is one day, so from 20:00 on 15 June the reminder falls due at 20:00 on the
    // 16th.
    int id = service->Schedule(Reminder(86400, 86400), "channel_id");

    nlohmann::json r = Record();
    ASSERT_EQ(r["channels"].size(), 1u);
    EXPECT_EQ(r["channels"][0]["name"], "Default Channel");
    EXPECT_EQ(r["channels"][0]["importance"], "high");
    ASSERT_EQ(r["scheduled"].size(), 1u);
    EXPECT_EQ(r["scheduled"][0]["id"], id);
    EXPECT_EQ(r["scheduled"][0]["channel"], "channel_id");
    EXPECT_EQ(r["scheduled"][0]["fireTime"], "2026-06-16T20:00:00+02:00");
    EXPECT_EQ(r["scheduled"][0]["repeatSeconds"], 86400);
    EXPECT_EQ(r["scheduled"][0]["largeIcon"], "icon_0");

    service->CancelAll();
    r = Record();
    EXPECT_TRUE(r["scheduled"].empty());
    // The two channel registrations leave no entry; only the scheduling and the cancel do.
    ASSERT_EQ(r["history"].size(), 2u);
    EXPECT_EQ(r["history"][0]["action"], "scheduled");
    EXPECT_EQ(r["history"][1]["action"], "cancelledAll");
    EXPECT_EQ(r["history"][1]["count"], 1);
    EXPECT_EQ(service->PendingCount(), 0u);
    EXPECT_EQ(shown->Count(), 0u);
}

TEST_F(DesktopNotificationTest, ADueReminderIsShownFromTheBackgroundAndRepeatsUntilCancelled) {
    // One reminder is due almost at once and repeats each second; the other is an hour off and
    // must not appear during the test.
    service->Schedule(Reminder(0.05, 1, "Your crops are ripe"), "channel_id");
    service->Schedule(Reminder(3600, 0, "Much later"), "channel_id");
    ASSERT_TRUE(WaitFor([&] { return shown->Count() >= 1; }));
    {
        std::lock_guard lock(shown->m);
        EXPECT_EQ(shown->texts[0], "Your crops are ripe");
        EXPECT_EQ(shown->icons[0], "/icons/icon_0.svg");
    }
    // The repeat comes a second later.
    ASSERT_TRUE(WaitFor([&] { return shown->Count() >= 2; }));
    // Has to be read before the next repeat, a second after this one, raises the count to three.
    EXPECT_EQ(service->ShownCount(), 2);
    EXPECT_EQ(Record()["history"].back()["action"], "shown");

    service->CancelAll();
    // The close may reach the notifier after CancelAll has returned, so it is waited for.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(shown->m);
        return shown->closeAll == 1;
    }));
    // Longer than the one second repeat, so a reminder that survived the cancel would show up as a
    // third text.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    // Comes before the lock below because Count takes the same mutex.
    EXPECT_EQ(shown->Count(), 2u);
    std::lock_guard lock(shown->m);
    EXPECT_EQ(std::count(shown->texts.begin(), shown->texts.end(), "Much later"), 0);
}

TEST(LibnotifyNotifier, WithoutASessionBusShowsNothingAndSaysSoOnce) {
    test::TempDir runtime;
    // An optional tells an unset variable from an empty one, so each can be put back exactly. The
    // text is copied because setenv may invalidate what getenv returned.
    std::optional<std::string> address, runtimeDir;
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS")) address = a;
    if (const char* r = std::getenv("XDG_RUNTIME_DIR")) runtimeDir = r;
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // An empty runtime folder also rules out the default bus socket, which is looked for there
    // when no address is set.
    setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    Log::Clear();
    EXPECT_FALSE(LibnotifyNotifier::HasSessionBus());
    {
        // The notifier is destroyed before the log is counted, so anything it says while closing
        // counts too.
        LibnotifyNotifier notifier("test");
        EXPECT_FALSE(notifier.Show("Title", "Text", ""));
        EXPECT_FALSE(notifier.Show("Title", "Text", ""));
        notifier.CloseAll();
    }
    int said = 0;
    for (const auto& line : Log::Lines())
        if (line.find("no notification service") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
    // The checks above are EXPECTs, which carry on after a failure, so the environment is restored
    // even then.
    address ? setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1) : unsetenv("DBUS_SESSION_BUS_ADDRESS");
    runtimeDir ? setenv("XDG_RUNTIME_DIR", runtimeDir->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
}
