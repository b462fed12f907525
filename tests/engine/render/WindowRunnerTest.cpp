/*
 * Drives a real WindowRunner, with vsync off and the software renderer, by putting made-up SDL
 * events on SDL's queue and calling Step, which takes them up and normally runs one engine frame.
 * The results are then read back from the engine: its frame count, screen size, renderer and
 * pointer, and the application messages a probe component wrote to a log. The runner borrows the
 * engine, so each test makes the engine first. The last test feeds FrameTimes by hand and needs no
 * window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/FrameTimes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRunner.h"
#include "engine/ui/InputSystem.h"

using namespace engine;

namespace {
// Writes each application message as one word, so a test can compare order and number in one go.
// The log pointer is used unchecked and must be set before the first Step.
struct AppProbe : Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

// Only queues the event: the window itself is not minimised or restored, and nothing happens until
// the next Step. SDL copies the event, so the local may go out of scope.
void PushWindowEvent(SDL_Window* w, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = id;
    SDL_PushEvent(&e);
}
}  // namespace

TEST(WindowRunner, MinimisingStopsTimeAndClosingQuits) {
    Engine engine;
    std::vector<std::string> log;
    engine.CreateObject("probe")->AddComponent<AppProbe>()->log = &log;
    WindowOptions options;
    options.vsync = false;
    options.softwareRenderer = true;
    WindowRunner runner(engine, options);
    ASSERT_TRUE(runner.ok()) << runner.error();
    // The options leave the size alone, so this is the default one.
    EXPECT_EQ(engine.screen().width, 540);
    EXPECT_EQ(engine.screen().height, 960);
    ASSERT_NE(engine.GetSystem<RenderSystem>(), nullptr);
    EXPECT_TRUE(engine.GetSystem<RenderSystem>()->renderer().drawsPixels());

    ASSERT_TRUE(runner.Step());
    ASSERT_TRUE(runner.Step());
    long frames = engine.time().frameCount;
    EXPECT_EQ(frames, 2);
    EXPECT_LE(engine.time().unscaledDeltaTime, options.maxFrameTime);

    PushWindowEvent(runner.window(), SDL_WINDOWEVENT_MINIMIZED);
    // Step still returns true while paused: a minimised window stops the frames, not the run.
    ASSERT_TRUE(runner.Step());
    ASSERT_TRUE(runner.Step());
    EXPECT_TRUE(runner.paused());
    EXPECT_EQ(engine.time().frameCount, frames) << "no game frames while minimised";
    // Both events wait for the same Step, which must handle them together and still run exactly
    // one frame. Losing focus is logged but, unlike minimising, does not stop time.
    PushWindowEvent(runner.window(), SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(runner.window(), SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(runner.Step());
    EXPECT_EQ(engine.time().frameCount, frames + 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(runner.Step());
    // Asking again after the end stays false and, as the log below shows, sends no second quit
    // message.
    EXPECT_FALSE(runner.Step());
    // The parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
}

TEST(WindowRunner, EngineQuitEndsTheRunAndTheRendererIsHandedBack) {
    Engine engine;
    std::vector<std::string> log;
    engine.CreateObject("probe")->AddComponent<AppProbe>()->log = &log;
    // In Update the count already includes the current frame, so quitting at 3 leaves it at 3 when
    // Run returns: no fourth frame starts. Inside this struct engine() is the component's
    // accessor, found ahead of the test's local of that name.
    struct Quitter : Component {
        void Update() override {
            if (engine().time().frameCount == 3) engine().Quit();
        }
    };
    engine.CreateObject("q")->AddComponent<Quitter>();
    {
        // The inner block destroys the runner while the engine lives on, so the checks after it
        // see the engine without its window.
        WindowOptions options;
        options.vsync = false;
        options.softwareRenderer = true;
        WindowRunner runner(engine, options);
        ASSERT_TRUE(runner.ok()) << runner.error();
        EXPECT_EQ(runner.Run(), 0);
        EXPECT_EQ(engine.time().frameCount, 3);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
    EXPECT_FALSE(engine.GetSystem<RenderSystem>()->renderer().drawsPixels());
    engine.Tick(1 / 60.f);  // drawing goes on without the window
}

TEST(WindowRunner, F3ShowsTheFrameOverlayOverTheFrameAndF3AgainHidesIt) {
    Engine engine;
    WindowOptions options;
    // Narrower than the overlay's line.
    options.width = 400;
    options.height = 720;
    options.vsync = false;
    options.softwareRenderer = true;
    WindowRunner runner(engine, options);
    ASSERT_TRUE(runner.ok()) << runner.error();
    auto* render = engine.GetSystem<RenderSystem>();
    // Queues the key and runs the frame that takes it. A failed ASSERT here leaves only the
    // lambda, not the test.
    auto pressF3 = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(runner.window());
        e.key.keysym.scancode = SDL_SCANCODE_F3;
        SDL_PushEvent(&e);
        ASSERT_TRUE(runner.Step());
    };
    ASSERT_TRUE(runner.Step());
    const int drawsWithout = render->renderer().lastFrameDrawCalls();
    pressF3();
    ASSERT_TRUE(runner.Step());
    EXPECT_TRUE(runner.overlayShown());
    // Its dark backing and its text.
    EXPECT_EQ(render->renderer().lastFrameDrawCalls(), drawsWithout + 2);
    // All of it inside a portrait window, however long its line.
    const Rect& card = runner.overlayCard();
    EXPECT_GT(card.w, 0);
    EXPECT_LE(card.xMax(), render->renderer().width());
    // One step before the key, one inside pressF3 and one after it.
    EXPECT_EQ(runner.frameTimes().frames(), 3);
    EXPECT_GT(runner.frameTimes().worstWork(), 0);
    // The tick holds its present, which the software renderer spends drawing.
    EXPECT_GT(runner.frameTimes().worstPresent(), 0);
    EXPECT_GE(runner.frameTimes().meanWork(), runner.frameTimes().meanPresent());
    EXPECT_GE(runner.frameTimes().worstLength(), runner.frameTimes().meanLength());
    pressF3();
    EXPECT_FALSE(runner.overlayShown());
    // The count is already back after the single step in pressF3, so hiding takes effect in the
    // frame that takes the key.
    EXPECT_EQ(render->renderer().lastFrameDrawCalls(), drawsWithout);
}

TEST(WindowRunner, TheLetterboxIsTheLargestCentredRectOfTheAspect) {
    struct Case {
        int w, h;
        SDL_Rect box;
    };
    // Fractions are dropped. At 1920x1080 the height limits: 1080 * 540 / 960 = 607.5 gives 607,
    // and (1920 - 607) / 2 = 656.5 gives 656. At 1200x2400 the width limits: 1200 * 960 / 540
    // gives 2133, leaving 133 above. An empty window must give an empty box.
    const Case cases[] = {
        {1920, 1080, {656, 0, 607, 1080}},   // landscape: bars left and right
        {1080, 1920, {0, 0, 1080, 1920}},    // the same aspect: no bars
        {1200, 2400, {0, 133, 1200, 2133}},  // taller than the game: bars above and below
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SDL_Rect r = WindowRunner::Letterbox(c.w, c.h, 540, 960);
        // SDL_Rect has no comparison of its own; as vectors, all four numbers are compared and
        // printed on failure.
        EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}), (std::vector<int>{c.box.x, c.box.y, c.box.w, c.box.h}))
            << c.w << "x" << c.h;
    }
}

// F11 fills the display with the whole portrait picture between bars: the game's screen is the
// picture, and a click lands where it shows on the picture; F11 again gives the window back.
TEST(WindowRunner, F11ShowsTheWholePictureLetterboxedAndBack) {
    Engine engine;
    WindowOptions options;
    options.vsync = false;
    options.softwareRenderer = true;
    WindowRunner runner(engine, options);
    ASSERT_TRUE(runner.ok()) << runner.error();
    SDL_Rect display{};
    // SDL knows its displays only once video is running, so this comes after the runner is made.
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    auto pressF11 = [&] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(runner.window());
        e.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&e);
        ASSERT_TRUE(runner.Step());
        ASSERT_TRUE(runner.Step());
    };
    ASSERT_TRUE(runner.Step());
    pressF11();
    ASSERT_TRUE(runner.fullscreen());
    int ww = 0, wh = 0;
    SDL_GetWindowSize(runner.window(), &ww, &wh);
    EXPECT_EQ(ww, display.w);
    EXPECT_EQ(wh, display.h);
    // Worked out from the actual display, so the test holds at any resolution.
    SDL_Rect box = WindowRunner::Letterbox(display.w, display.h, 540, 960);
    EXPECT_EQ(engine.screen().width, box.w);
    EXPECT_EQ(engine.screen().height, box.h);
    EXPECT_EQ(runner.viewport().x, box.x);

    // A click in the middle of the display is the middle of the game's screen.
    auto* input = engine.GetSystem<InputSystem>();
    SDL_Event click{};
    click.type = SDL_MOUSEMOTION;
    click.motion.windowID = SDL_GetWindowID(runner.window());
    click.motion.x = display.w / 2;
    click.motion.y = display.h / 2;
    SDL_PushEvent(&click);
    ASSERT_TRUE(runner.Step());
    // On a 1920x1080 display the pointer is at 960; less the 656 bar that is 304, against 607 / 2
    // = 303.5. The tolerance covers such whole-pixel rounding.
    EXPECT_NEAR(input->pointerPosition().x, box.w / 2.0f, 1.5f);
    EXPECT_NEAR(input->pointerPosition().y, box.h / 2.0f, 1.5f);

    pressF11();
    EXPECT_FALSE(runner.fullscreen());
    EXPECT_EQ(engine.screen().width, 540);
    EXPECT_EQ(engine.screen().height, 960);
    EXPECT_EQ(runner.viewport().x, 0);
}

TEST(FrameTimes, KeepsTheLastSecondOfFrames) {
    FrameTimes t;
    // Frames of 10 ms for 1.5 s, then one long one of 50 ms with 30 ms of work, 20 of it presenting.
    double now = 0;
    // Add takes the frame's end time, then its length, work and present time, all in seconds.
    for (int i = 0; i < 150; ++i) t.Add(now += 0.010, 0.010, 0.002, 0.001);
    t.Add(now += 0.050, 0.050, 0.030, 0.020);
    // The last frame ends at 1.55 s, so the window opens at 0.55: the short frames ending at 0.56
    // to 1.50 make 95, and the long one 96.
    EXPECT_EQ(t.frames(), 96);  // those ending within the second before the last
    EXPECT_NEAR(t.worstLength(), 0.050, 1e-9);
    EXPECT_NEAR(t.worstWork(), 0.030, 1e-9);
    EXPECT_NEAR(t.meanLength(), (95 * 0.010 + 0.050) / 96, 1e-9);
    EXPECT_NEAR(t.worstPresent(), 0.020, 1e-9);
    EXPECT_NEAR(t.meanPresent(), (95 * 0.001 + 0.020) / 96, 1e-9);
    EXPECT_EQ(t.Line(7).substr(0, 7), "96 fps ");
    // Means are shown in milliseconds: (95 * 2 + 30) / 96 = 2.29 for work and (95 * 1 + 20) / 96 =
    // 1.20 for present. The 7 is the draw count passed in.
    EXPECT_NE(t.Line(7).find("tick 2.29 ms (worst 30.00)  draws 7"), std::string::npos) << t.Line(7);
    EXPECT_NE(t.Line(7).find("present 1.20 ms (worst 20.00)"), std::string::npos) << t.Line(7);
}
