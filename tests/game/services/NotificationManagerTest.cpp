/*
 * Checks when the farm's reminder is scheduled and cancelled and what it says, using a scripted
 * notification service and a clock that the tests set. The fixture loads a scene with one manager;
 * the tests then send focus or quit events through the engine and read back what the service
 * recorded. Losing focus or quitting schedules a reminder, regaining focus cancels it, and
 * isRegisterNotification is expected to follow that state. The last test needs no scene: it checks
 * the shipped delay and the tuning files that must be refused.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/services/ScriptedNotificationService.h"
#include "game/core/TuningRegistry.h"
#include "game/services/NotificationManager.h"
#include "game/services/NotificationTuning.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using engine::ScriptedNotificationService;
using game::NotificationManager;
using game::NotificationTuning;

namespace {

class NotificationManagerTest : public ::testing::Test {
  protected:
    NotificationManagerTest() {
        // The service, texts and clock are in place before the scene loads, because the manager
        // registers its channel as it starts. Member initializers run ahead of this body, so
        // notifications already exists here.
        w.engine.SetService<engine::NotificationService>(notifications);
        testing_world::UseEnglish(w.engine, {{"Notification/Push_Notification_0", "Crops are ripe"},
                                             {"Notification/Push_Notification_1", "The farm misses you"}});
        // 20:00 local time, two hours ahead of UTC.
        w.clock->SetUtcOffsetMinutes(120);
        w.clock->Set(2026, 6, 15, 20, 0, 0);
        w.engine.RegisterScene("First", [this](engine::Engine& e) {
            manager = e.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
        });
        w.engine.LoadSceneNow("First");
        w.RunFrames(1);
    }
    // Call this only once something is scheduled, as front() needs an entry. The count is an
    // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
    const ScriptedNotificationService::Scheduled& Only() {
        EXPECT_EQ(notifications->scheduled().size(), 1u);
        return notifications->scheduled().front();
    }

    testing_world::TestWorld w;
    std::shared_ptr<ScriptedNotificationService> notifications = std::make_shared<ScriptedNotificationService>();
    NotificationManager* manager = nullptr;
};

}  // namespace

TEST_F(NotificationManagerTest, RegistersItsChannelBeforeTheFirstFrame) {
    ASSERT_EQ(notifications->channels().size(), 1u);
    const engine::NotificationChannel& c = notifications->channels()[0];
    EXPECT_EQ(c.id, "channel_id");
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Generic notifications");
    EXPECT_EQ(c.importance, engine::NotificationImportance::High);
    // The four flags are joined with ||, so the check passes only when all of them are off.
    EXPECT_FALSE(c.canBypassDnd || c.canShowBadge || c.enableLights || c.enableVibration);
    EXPECT_TRUE(c.vibrationPattern.empty());
    EXPECT_EQ(c.lockScreenVisibility, engine::LockScreenVisibility::Default);
    EXPECT_FALSE(manager->isRegisterNotification);
    EXPECT_TRUE(notifications->scheduled().empty());
}

TEST_F(NotificationManagerTest, LeavingAt20SchedulesADailyReminderForTomorrowAt20AndComingBackCancelsIt) {
    w.engine.SendApplicationFocus(false);
    // s, and at below, refer to the recorded entry itself, so they are read before focus returns
    // and the list is emptied.
    const auto& s = Only();
    EXPECT_EQ(s.channelId, "channel_id");
    EXPECT_EQ(s.notification.title, "Orchardine");
    EXPECT_EQ(s.notification.largeIcon, "icon_0");
    EXPECT_EQ(s.notification.smallIcon, "");
    EXPECT_EQ(s.notification.repeatSeconds, 86400);
    const engine::LocalDateTime& at = s.notification.fireTime;
    // The delay of 86400 seconds is 24 hours, so leaving on 15 June at 20:00 gives 16 June at
    // 20:00 in the same local offset.
    EXPECT_EQ((std::array<int, 5>{at.year, at.month, at.day, at.hour, at.minute}),
              (std::array<int, 5>{2026, 6, 16, 20, 0}));
    EXPECT_EQ(at.utcOffsetMinutes, 120);
    EXPECT_TRUE(manager->isRegisterNotification);

    w.clock->Set(2026, 6, 15, 21, 0, 0);
    w.engine.SendApplicationFocus(true);
    EXPECT_TRUE(notifications->scheduled().empty());
    EXPECT_EQ(notifications->cancelAllCalls(), 1);
    EXPECT_FALSE(manager->isRegisterNotification);

    // The next background period gets its own reminder.
    w.engine.SendApplicationFocus(false);
    // The count runs over the whole test and cancelling does not lower it: one call for the first
    // absence plus one for this.
    EXPECT_EQ(notifications->scheduleCalls(), 2);
}

TEST_F(NotificationManagerTest, OneReminderPerBackgroundPeriod) {
    w.engine.SendApplicationFocus(false);
    w.engine.SendApplicationFocus(false);
    w.engine.SendApplicationQuit();  // already scheduled for this absence
    // Counting calls rather than entries also catches a reminder that was replaced by an identical
    // one.
    EXPECT_EQ(notifications->scheduleCalls(), 1);
}

TEST_F(NotificationManagerTest, QuittingFromTheForegroundSchedulesAtQuitTime) {
    // Moving the clock after the manager has started shows that the time is read at quit: 23:30
    // plus a day is 23:30 on the 16th, where the start time would have given 20:00.
    w.clock->Set(2026, 6, 15, 23, 30, 0);
    w.engine.SendApplicationQuit();
    const engine::LocalDateTime& at = Only().notification.fireTime;
    EXPECT_EQ((std::array<int, 4>{at.month, at.day, at.hour, at.minute}), (std::array<int, 4>{6, 16, 23, 30}));
}

TEST_F(NotificationManagerTest, TheDesignerDelayIsTheFirstDelayAndTheRepeat) {
    // Set after startup, so the field has to be read when scheduling. From 20:00, 3600 seconds
    // lead to 21:00, and the same number becomes the repeat.
    manager->timeSendNotification = 3600;
    w.engine.SendApplicationFocus(false);
    EXPECT_EQ(Only().notification.repeatSeconds, 3600);
    EXPECT_EQ(Only().notification.fireTime.hour, 21);
}

TEST_F(NotificationManagerTest, TheTextIsOneOfTheTwoTermsInTheCurrentLanguage) {
    std::set<std::string> texts;
    // The pick varies between calls, so one call proves little. If both texts are equally likely,
    // forty calls miss one of them about once in 2^39 runs. The set comparison also fails on any
    // third text.
    for (int i = 0; i < 40; ++i) texts.insert(manager->GetNotification());
    EXPECT_EQ(texts, (std::set<std::string>{"Crops are ripe", "The farm misses you"}));
}

TEST_F(NotificationManagerTest, ALaterCopyLetsItselfGoAndSchedulesNothing) {
    // The second scene brings its own manager while the first one is still alive. The first must
    // outlive its scene and remain the instance, and the newcomer must be gone after the two
    // frames.
    w.engine.RegisterScene(
        "Again", [](engine::Engine& e) { e.CreateObject("NotificationManager")->AddComponent<NotificationManager>(); });
    w.engine.LoadScene("Again");
    w.RunFrames(2);
    EXPECT_EQ(NotificationManager::Instance(), manager);
    EXPECT_EQ(w.engine.FindAll<NotificationManager>().size(), 1u);
    w.engine.SendApplicationFocus(false);
    // A second manager still listening would have raised this to 2.
    EXPECT_EQ(notifications->scheduleCalls(), 1);
}

TEST(NotificationTuning, TheShippedDelayIsADayAndNonsenseIsRefused) {
    EXPECT_EQ(game::Tuning<NotificationTuning>().timeSendNotification, 86400);
    engine::test::TempDir dir;
    // One case each for a number that is too small, a value of the wrong type and a missing key.
    // Each overwrites the same file, and the error has to name that file so a designer can find
    // it.
    for (const char* bad : {R"({"timeSendNotification": 5})", R"({"timeSendNotification": "daily"})", "{}"}) {
        dir.Write("notifications.json", bad);
        EXPECT_NE(
            testing_world::DataErrorOf([&] { NotificationTuning::LoadFrom(dir.Path()); }).find("notifications.json"),
            std::string::npos)
            << bad;
    }
}
