/*
 * Checks what happens when a component asks for another scene while a frame is running. Scene "A"
 * holds one switcher and scene "B" one object named "fresh"; StartIn picks the place of asking and
 * loads "A", ticks then run until the request is made, and the test reads the active scene, the
 * switcher's handle and the log. An immediate load is expected to be refused when NDEBUG is
 * defined and to end the process otherwise, while a queued one takes effect by the end of the
 * tick.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/timing/Tweens.h"

using namespace engine;

namespace {

// Asks for scene "B" from one of the places that run inside a frame.
struct SceneSwitcher : Component {
    enum class From { Start, Update, Timer, Routine, Tween, LateUpdate };
    From from = From::Update;
    bool queued = false;
    int asks = 0;

    void Ask() {
        ++asks;
        if (queued)
            engine().LoadScene("B");
        else
            engine().LoadSceneNow("B");
    }
    // The waits here, in the timer and in the tween are 0.01 s, shorter than the 0.02 s tick the
    // tests use, so they run out within a few ticks.
    Routine AskLater() {
        co_await Wait(0.01f);
        Ask();
    }
    void Start() override {
        switch (from) {
            case From::Start:
                Ask();
                break;
            case From::Timer:
                Invoke("ask", 0.01f, [this] { Ask(); });
                break;
            case From::Routine:
                StartRoutine(AskLater());
                break;
            case From::Tween:
                Tweens::MoveX(transform(), 1, 0.01f).OnComplete([this] { Ask(); });
                break;
            default:
                break;
        }
    }
    void Update() override {
        if (from == From::Update) Ask();
    }
    void LateUpdate() override {
        if (from == From::LateUpdate) Ask();
    }
};

struct SceneLoad : ::testing::Test {
    Engine engine;
    Handle<SceneSwitcher> switcher;
    SceneSwitcher::From from = SceneSwitcher::From::Update;
    bool queued = false;

    void SetUp() override {
        engine.RegisterScene("A", [this](Engine& e) {
            switcher = e.CreateObject("switcher")->AddComponent<SceneSwitcher>();
            // Set after AddComponent has returned, so the Start case relies on Start running
            // later, inside a tick.
            switcher->from = from;
            switcher->queued = queued;
        });
        engine.RegisterScene("B", [](Engine& e) { e.CreateObject("fresh"); });
    }
    void StartIn(SceneSwitcher::From where, bool queue) {
        from = where;
        queued = queue;
        // Loading "A" again gives every looped case a new switcher whose asks is 0.
        engine.LoadSceneNow("A");  // outside a frame: at once
        ASSERT_EQ(engine.activeScene().name(), "A");
        // A refusal logged by the previous case must not satisfy this one.
        Log::Clear();
    }
    void RunUntilAsked() {
        // The handle is tested before asks is read, because a load that went through destroys the
        // switcher.
        for (int i = 0; i < 10 && switcher && switcher->asks == 0; ++i) engine.Tick(0.02f);
    }
};

}  // namespace

#ifdef NDEBUG
// Release builds refuse and log; the scene and the object whose hook asked stay as they were.
TEST_F(SceneLoad, LoadingAtOnceInsideAFrameIsRefusedWhereverItIsAsked) {
    using From = SceneSwitcher::From;
    for (From where : {From::Start, From::Update, From::Timer, From::Routine, From::Tween, From::LateUpdate}) {
        SCOPED_TRACE(static_cast<int>(where));
        StartIn(where, false);
        RunUntilAsked();
        ASSERT_TRUE(switcher);
        EXPECT_GE(switcher->asks, 1);
        // One more tick shows that the request was dropped and not merely postponed.
        engine.Tick(0.02f);
        EXPECT_EQ(engine.activeScene().name(), "A");
        EXPECT_TRUE(switcher);
        EXPECT_EQ(engine.activeScene().Find("fresh"), nullptr);
        EXPECT_TRUE(Log::Contains("LoadSceneNow(\"B\") inside a frame refused"));
    }
}
#else
TEST_F(SceneLoad, LoadingAtOnceInsideAFrameStopsADebugBuild) {
    StartIn(SceneSwitcher::From::Update, false);
    EXPECT_DEATH(engine.Tick(0.02f), "LoadSceneNow inside a frame");
}
#endif

TEST_F(SceneLoad, AQueuedLoadFromInsideAFrameHappensAtTheFramesEnd) {
    using From = SceneSwitcher::From;
    for (From where : {From::Update, From::Tween}) {
        SCOPED_TRACE(static_cast<int>(where));
        StartIn(where, true);
        RunUntilAsked();
        EXPECT_EQ(engine.activeScene().name(), "B");
        EXPECT_FALSE(switcher);
        EXPECT_NE(engine.activeScene().Find("fresh"), nullptr);
        EXPECT_FALSE(Log::Contains("refused"));
    }
}
