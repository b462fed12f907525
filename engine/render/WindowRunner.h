#pragma once

// The game's window and its real-time loop. It opens a resizable portrait window (HiDPI aware,
// drawing at the drawable size, vsync), plugs its renderer into the engine's render system and
// runs frames: poll events, tick the engine with the measured frame time (clamped), present.
// Minimising (or going to the background) stops game time and sends application pause; focus
// changes send application focus; closing the window or Engine::Quit sends application quit and
// ends the loop. F11 toggles full screen: the window covers its display without a border (by hand,
// so that it works with any window manager or none) and the picture keeps the window's starting
// aspect, whole and centred between black bars, with pointer positions moved along. F3 shows the frame
// overlay in the top-left corner: frames per second, the mean and worst frame length, tick (the
// present included) and present of the last second, and the draw calls of the last frame.

#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/FrameTimes.h"
#include "engine/render/WindowRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class Engine;
class InputSystem;
class RenderSystem;
class SdlRenderer;
class TtfTextRasterizer;

struct WindowOptions {
    int width = 540;  // window size in screen coordinates
    int height = 960;
    std::string title = "Game";
    bool fullscreen = false;
    bool vsync = true;
    bool softwareRenderer = false;
    float maxFrameTime = 0.1f;  // longer frames are ticked as this
    long maxFrames = -1;        // stop after this many frames; negative: run until closed
    // Set for a replay: ticks come from here (false: none are left, the loop ends), as many as keep
    // up with real time times `speed`; the window's focus and minimising reach the game only as
    // the replay sends them.
    std::function<bool(float& dt)> nextTick;
    double speed = 1;
    // Called once the last tick has run, before the game hears it is quitting.
    std::function<void()> beforeQuit;
    float fixedStep = 0;  // every frame advances the game this many seconds; 0: by the clock
};

// A window and its renderer made before the engine that will draw in it, so that start-up work can
// run beside the opening (which probes the GL first). Closed again if no runner takes it.
class OpenedWindow {
  public:
    // `videoStarted` runs once SDL's video start-up has returned, before the window opens: SDL's
    // own start-up keeps no locks, so other threads start their parts of SDL from there on.
    explicit OpenedWindow(const WindowOptions& options, const std::function<void()>& videoStarted = {});
    ~OpenedWindow();
    OpenedWindow(const OpenedWindow&) = delete;
    OpenedWindow& operator=(const OpenedWindow&) = delete;
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

  private:
    friend class WindowRunner;
    std::string error_;
    bool videoStarted_ = false;
    bool taken_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowRenderer windowRenderer_;
};

class WindowRunner {
  public:
    WindowRunner(Engine& engine, WindowOptions options);
    // Takes over a window opened ahead with the same options.
    WindowRunner(Engine& engine, WindowOptions options, std::unique_ptr<OpenedWindow> opened);
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;
    ~WindowRunner();

    bool ok() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }
    // Runs until the window closes, the engine asks to quit or maxFrames pass; 0 on a normal end.
    int Run();
    // One pass of the loop; false once the loop should end.
    bool Step();
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Where the game draws in the window's drawable pixels: all of it, or the letterboxed part in full
    // screen.
    SDL_Rect viewport() const { return viewport_; }
    void ToggleOverlay();
    bool overlayShown() const { return overlay_; }
    // Where the overlay's card was last drawn, in window pixels.
    const Rect& overlayCard() const { return overlayCard_; }
    const FrameTimes& frameTimes() const { return times_; }
    bool paused() const { return paused_; }
    long frames() const { return frames_; }
    SDL_Window* window() const { return window_; }

    // The largest rectangle of aspect aspectW:aspectH centred in an output of that size.
    static SDL_Rect Letterbox(int outputW, int outputH, int aspectW, int aspectH);

#ifdef __EMSCRIPTEN__
    // The page was hidden or shown again (the browser's visibilitychange, pagehide).
    void SetPageHidden(bool hidden) { SetPaused(hidden); }
#endif

  private:
#ifdef __EMSCRIPTEN__
    int RunInPage();
#endif
    void HandleEvent(const SDL_Event& e);
    void SetPaused(bool paused);
    void SyncScreenSize();
    // The letterbox's bars are cleared and the game's drawing kept inside it, every frame: a window
    // resize resets the renderer's viewport.
    void PrepareFrame();
    // Pointer events in window coordinates, made relative to the viewport; false for a press that
    // lands on a bar (it goes nowhere).
    bool IntoViewport(SDL_Event& e) const;
    void InstallOverlay();
    // Runs the replay's ticks that `realDt` of real time stands for.
    void ReplayTicks(float realDt);
    void Finish();

    Engine& engine_;
    WindowOptions options_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    WindowRenderer windowRenderer_;
    SdlRenderer* renderer_ = nullptr;  // owned by the render system while the window is open
    RenderSystem* render_ = nullptr;
    InputSystem* input_ = nullptr;
    bool fullscreen_ = false;
    // The window's place and size before full screen, to go back to.
    SDL_Rect windowed_{};
    SDL_Rect viewport_{};
    bool paused_ = false;
    bool quitting_ = false;
    bool finished_ = false;
    long frames_ = 0;
    unsigned long long lastCounter_ = 0;
    // Replay seconds owed to real time.
    double replayDebt_ = 0;
    FrameTimes times_;
    bool overlay_ = false;
    // The overlay's text, made again only when it reads differently.
    std::string overlayText_;
    SDL_Surface* overlaySurface_ = nullptr;
    std::uint64_t overlayId_ = 0;
    int overlayWrap_ = 0;
    Rect overlayCard_{};
    std::unique_ptr<TtfTextRasterizer> overlayFont_;
};

// Opens a window (or takes one opened ahead) and runs the engine in it; the exit code of the loop.
int RunWindow(Engine& engine, const WindowOptions& options, std::unique_ptr<OpenedWindow> opened = nullptr);

}  // namespace engine
