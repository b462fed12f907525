/*
 * Exercises message delivery by topic name and the lookup of a scene's single component. Observer
 * is one shared object that keeps a set of callbacks per topic, while EventManager offers static
 * calls served by a component living in the current scene. Listener registers when enabled and
 * unregisters when disabled, so its heard counter shows whether a trigger reached it. The scene is
 * then loaded a second time to check that lookups and triggers reach the new objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/core/Observer.h"
#include "game/core/Singleton.h"

using namespace game;

TEST(Observer, UnusedTopicCreatesAnEmptySetAndDuplicateCallbacksAreKeptOnce) {
    Observer& o = Observer::Instance();
    EXPECT_EQ(&o, &Observer::Instance());
    o.Notify("never used");
    EXPECT_EQ(o.dictObserver.at("never used").Count(), 0u);

    int calls = 0;
    // Left without a value on purpose: the callback takes its address as the owner and the int is
    // not read.
    int target;
    auto cb = Observer::Callback(&target, "MoveToBoss", [&](const std::any&) { ++calls; });
    o.AddObserver(TopicName::bossAppear, cb);
    o.AddObserver(TopicName::bossAppear, cb);
    o.Notify(TopicName::bossAppear, 5);
    EXPECT_EQ(calls, 1);
    o.RemoveObserver(TopicName::bossAppear, cb);
    o.Notify(TopicName::bossAppear);
    EXPECT_EQ(calls, 1);
}

namespace {
struct Listener : engine::Component {
    int heard = 0;
    void OnEnable() override {
        EventManager::RegisterListener("DeliveryQuest",
                                       EventManager::Listener(this, "DeliveryQuest", [this](const EventParam& p) {
                                           EXPECT_EQ(p.key, "DeliveryQuest");
                                           ++heard;
                                       }));
    }
    void OnDisable() override {
        // Removal passes no function, so a listener has to be found by its owner and name;
        // comparing the callables could not work here.
        EventManager::RemoveListener("DeliveryQuest", EventManager::Listener(this, "DeliveryQuest", nullptr));
    }
};
struct Screen : engine::Component {};
struct ScreenAccess : SingletonComponent<Screen> {};
}  // namespace

TEST(EventManager, ListenersHearTriggersOnlyWhileActiveAndTheBusFollowsTheScene) {
    engine::Engine e;
    Listener* l = nullptr;
    e.RegisterScene("GamePlay", [&](engine::Engine& en) {
        // The bus is created before the listener, so it already exists when Listener registers
        // from OnEnable.
        en.CreateObject("EventManager")->AddComponent<EventManager>();
        en.CreateObject("Screen")->AddComponent<Screen>();
        l = en.CreateObject("Farmer")->AddComponent<Listener>();
    });
    e.LoadSceneNow("GamePlay");
    EventManager::TriggerEvent("DeliveryQuest");
    EventManager::TriggerEvent("NobodyListens");
    EXPECT_EQ(l->heard, 1);
    l->gameObject().SetActive(false);
    EventManager::TriggerEvent("DeliveryQuest");
    EXPECT_EQ(l->heard, 1);

    Screen* first = ScreenAccess::Instance();
    ASSERT_NE(first, nullptr);
    // The load is only requested here and takes place in the Tick below, unlike LoadSceneNow
    // above.
    e.LoadScene("GamePlay");
    e.Tick(0.016f);
    Screen* second = ScreenAccess::Instance();
    ASSERT_NE(second, nullptr);
    // The address is not compared with first, since a new object may reuse freed memory; a handle
    // that still resolves shows that second is alive.
    EXPECT_NE(engine::Handle<Screen>(second).Get(), nullptr);
    EventManager::TriggerEvent("DeliveryQuest");
    // The scene builder has pointed l at a fresh Listener whose count began at 0, so 1 means just
    // the last trigger.
    EXPECT_EQ(l->heard, 1);  // the new scene's bus reaches the new listener
}

TEST(SingletonComponent, LogsWhenNoneExists) {
    engine::Engine e;
    // Drops messages logged by earlier tests, which could otherwise satisfy the check below.
    engine::Log::Clear();
    EXPECT_EQ(ScreenAccess::Instance(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Screen == null"));
}
