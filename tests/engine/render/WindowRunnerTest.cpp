#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRunner.h"

using namespace engine;

namespace {
struct AppProbe : Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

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
    ASSERT_TRUE(runner.Step());
    ASSERT_TRUE(runner.Step());
    EXPECT_TRUE(runner.paused());
    EXPECT_EQ(engine.time().frameCount, frames) << "no game frames while minimised";
    PushWindowEvent(runner.window(), SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(runner.window(), SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(runner.Step());
    EXPECT_EQ(engine.time().frameCount, frames + 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(runner.Step());
    EXPECT_FALSE(runner.Step());
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "blur", "quit"}));
}

TEST(WindowRunner, EngineQuitEndsTheRunAndTheRendererIsHandedBack) {
    Engine engine;
    std::vector<std::string> log;
    engine.CreateObject("probe")->AddComponent<AppProbe>()->log = &log;
    struct Quitter : Component {
        void Update() override {
            if (engine().time().frameCount == 3) engine().Quit();
        }
    };
    engine.CreateObject("q")->AddComponent<Quitter>();
    {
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
