/*
 * Drives an engine by hand in fixed 1/60 s ticks to pin down when named timers and coroutine
 * routines run and what ends them. Each test attaches a Host to an object, schedules work through
 * it, advances time and compares counters or the Host's log. Deactivating the object drops its
 * routines but leaves its timers running, while destroying it ends both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
struct Host : Component {
    std::vector<std::string> log;
    Routine Steps(float wait) {
        log.push_back("begin");
        co_await Wait(wait);
        log.push_back("after wait");
        co_await NextFrame();
        log.push_back("end");
    }
};

void RunFor(Engine& e, float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.49 s gives 29.9, so 29 ticks, and 0.05 s gives 3.
    int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) e.Tick(1 / 60.f);
}
}  // namespace

TEST(Timers, OnceRepeatCancelAndPending) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    int once = 0, repeat = 0;
    h->Invoke("Once", 0.5f, [&] { ++once; });
    h->InvokeRepeating("Tick", 1.0f, 1.0f, [&] { ++repeat; });
    EXPECT_TRUE(h->IsInvoking("Once"));
    RunFor(e, 0.49f);
    EXPECT_EQ(once, 0);
    RunFor(e, 0.05f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(h->IsInvoking("Once"));
    // By the end of this, 215 ticks have run, about 3.58 s, so the repeats due at 1, 2 and 3 s
    // have fired and the one at 4 s has not.
    RunFor(e, 3.05f);
    EXPECT_EQ(repeat, 3);
    h->CancelInvoke("Tick");
    EXPECT_FALSE(h->IsInvoking());
    RunFor(e, 2);
    EXPECT_EQ(repeat, 3);
}

TEST(Timers, SelfReschedulingCountdownAndTimeScale) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    int left = 3;
    // The callback passes itself on by name, which a lambda held in an auto variable could not do.
    std::function<void()> tick = [&] {
        if (--left > 0) h->Invoke("RunInvokeCountdown", 1.0f, tick);
    };
    h->Invoke("RunInvokeCountdown", 1.0f, tick);
    e.SetTimeScale(2.0f);
    RunFor(e, 1.55f);  // 3.1 s of game time
    EXPECT_EQ(left, 0);
}

TEST(Timers, DieWithTheirComponentButSurviveDeactivation) {
    Engine e;
    auto* o = e.CreateObject("h");
    auto* h = o->AddComponent<Host>();
    int fired = 0;
    h->Invoke("A", 0.2f, [&] { ++fired; });
    o->SetActive(false);
    RunFor(e, 0.3f);
    EXPECT_EQ(fired, 1);
    o->SetActive(true);
    h->Invoke("A", 0.2f, [&] { ++fired; });
    e.Destroy(o);
    RunFor(e, 0.5f);
    EXPECT_EQ(fired, 1);
}

TEST(Routines, RunAtOnceToFirstWaitThenResumeOnTime) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    h->StartRoutine(h->Steps(0.5f));
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
    RunFor(e, 0.45f);
    EXPECT_EQ(h->log.size(), 1u);
    while (h->log.size() == 1 && e.time().time < 1) e.Tick(1 / 60.f);
    // The slack lets the summed float steps fall just short of 0.5; the upper bound allows less
    // than one tick of lateness.
    EXPECT_GE(e.time().time, 0.5 - 1e-4);
    EXPECT_LT(e.time().time, 0.5 + 1 / 60.0);
    ASSERT_EQ(h->log.size(), 2u);
    e.Tick(1 / 60.f);
    EXPECT_EQ(h->log.back(), "end");
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST(Routines, StopOnDeactivateDestroyAndStop) {
    Engine e;
    auto* o = e.CreateObject("h");
    auto* h = o->AddComponent<Host>();
    h->StartRoutine(h->Steps(0.5f));
    o->SetActive(false);
    o->SetActive(true);
    RunFor(e, 1);
    EXPECT_EQ(h->log.size(), 1u);

    h->log.clear();
    RoutineId id = h->StartRoutine(h->Steps(0.5f));
    h->StopRoutine(id);
    RunFor(e, 1);
    EXPECT_EQ(h->log.size(), 1u);

    h->log.clear();
    h->StartRoutine(h->Steps(0.5f));
    // The handle can still be asked once the object is gone, when h itself dangles.
    Handle<Host> hh(h);
    e.Destroy(o);
    RunFor(e, 1);
    EXPECT_FALSE(hh);
    EXPECT_EQ(e.routines().Count(), 0u);
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    Engine e;
    auto* o = e.CreateObject("h");
    auto* h = o->AddComponent<Host>();
    o->SetActive(false);
    // Id 0 means the start was refused; the empty log shows that calling Steps alone runs none of
    // its body.
    EXPECT_EQ(h->StartRoutine(h->Steps(0.1f)), 0u);
    EXPECT_TRUE(h->log.empty());
}
