/*
 * Opens an SDL window with its renderer, hands the renderer to the engine's render system and
 * drives the engine frame by frame until something asks to quit. Opening is a separate object that
 * cleans up after itself unless a runner takes its handles, so a failed start at any stage leaves
 * nothing open. Each step drains SDL events, prepares the viewport, ticks the engine, records
 * timings and then paces. The viewport rectangle is the shared state: it sets the engine's screen
 * size, where drawing lands and how pointer events are shifted, so every change of window size has
 * to pass through SyncScreenSize.
 */
#include "engine/render/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/TtfTextRasterizer.h"

namespace engine {

OpenedWindow::OpenedWindow(const WindowOptions& options, const std::function<void()>& videoStarted) {
    // Game controller support is optional: if starting it along with video fails, video and events
    // are tried alone.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0 ||
                         SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    // Runs on failure too, so work that waits for this call is released either way.
    if (videoStarted) videoStarted();
    if (!started) {
        error_ = std::string("cannot start SDL video: ") + SDL_GetError();
        Log::Error(error_);
        return;
    }
    // From here on the destructor shuts the subsystems down, whichever later step returns early.
    videoStarted_ = true;
    // Without a display SDL falls back to a driver that shows nothing: a window nobody sees is refused
    // unless that driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects the SDL_VIDEODRIVER environment variable; an empty value counts as
    // not asked for.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && !(asked && *asked) && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        error_ = std::string("no display to show a window on (SDL fell back to its \"") + driver + "\" video driver)";
        Log::Error(error_);
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
    // A resizable canvas would take the whole browser window; the page scales the portrait one.
    flags = 0;
#endif
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        Log::Error(error_);
        return;
    }
    // SDL reads this hint as each texture is created, so it is set before the renderer can make
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = windowRenderer_.Create(window_, options.softwareRenderer, options.vsync);
    // The window stays open here and the destructor closes it; ok() tests the renderer, so this
    // still counts as a failed opening.
    if (!renderer_) {
        error_ = std::string("cannot create a renderer: ") + SDL_GetError();
        Log::Error(error_);
    }
}

OpenedWindow::~OpenedWindow() {
    // Handed over to a runner: nothing left to close.
    if (taken_) return;
    // The renderer goes before the window it draws into, and both go before the video subsystem is
    // shut down.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// The options are copied rather than moved into the delegated call, because the same argument list
// reads them to open the window and argument evaluation order is not fixed.
WindowRunner::WindowRunner(Engine& engine, WindowOptions options)
    : WindowRunner(engine, options, std::make_unique<OpenedWindow>(options)) {}

WindowRunner::WindowRunner(Engine& engine, WindowOptions options, std::unique_ptr<OpenedWindow> opened)
    : engine_(engine), options_(std::move(options)) {
    // Reads options_, as the parameter has already been moved from.
    if (!opened) opened = std::make_unique<OpenedWindow>(options_);
    // On failure window_ stays null, which makes ok() false and Run return 1; the opened object
    // closes whatever it had made when it goes out of scope.
    if (!opened->ok()) {
        error_ = opened->error();
        return;
    }
    // The window and its renderer are this runner's from here on.
    opened->taken_ = true;
    window_ = std::exchange(opened->window_, nullptr);
    // Copied with its pacing state: the refresh period worked out while creating the renderer is
    // what Pace needs in Step.
    windowRenderer_ = opened->windowRenderer_;
    auto renderer = std::make_unique<SdlRenderer>(std::exchange(opened->renderer_, nullptr), true);
    // The plain pointer is kept before ownership moves to the render system two lines down.
    renderer_ = renderer.get();
    render_ = RenderSystem::Install(engine_);
    render_->SetRenderer(std::move(renderer));
    input_ = InputSystem::Install(engine_);
    InstallOverlay();
    // Comes last because it uses both the renderer and the input system set up above.
    SyncScreenSize();
}

WindowRunner::~WindowRunner() {
    if (overlaySurface_) SDL_FreeSurface(overlaySurface_);
    if (!window_) return;
    // The overlay callback captures this runner, so it is removed before the runner's members are
    // gone.
    if (render_) render_->SetOverlay(nullptr);
    // The renderer dies with the window; the engine goes back to drawing nowhere.
    if (render_) render_->SetRenderer(nullptr);
    SDL_DestroyWindow(window_);
}

// Fits by height first and falls back to fitting by width. A 1920x1080 output with aspect 540:960
// gives w = 1080 * 540 / 960 = 607, h = 1080, placed at x = (1920 - 607) / 2 = 656. A 1000x2000
// output gives w = 1125, which is too wide, so w = 1000 and h = 1000 * 960 / 540 = 1777, placed at
// y = 111. Divisions round down, so the result never exceeds the output.
SDL_Rect WindowRunner::Letterbox(int outputW, int outputH, int aspectW, int aspectH) {
    if (outputW <= 0 || outputH <= 0 || aspectW <= 0 || aspectH <= 0)
        return {0, 0, std::max(0, outputW), std::max(0, outputH)};
    // In 64 bits: a 16k display times a large aspect stays in range.
    long long w = static_cast<long long>(outputH) * aspectW / aspectH, h = outputH;
    if (w > outputW) {
        w = outputW;
        h = static_cast<long long>(outputW) * aspectH / aspectW;
    }
    int iw = static_cast<int>(w), ih = static_cast<int>(h);
    return {(outputW - iw) / 2, (outputH - ih) / 2, iw, ih};
}

void WindowRunner::SyncScreenSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // With no drawable size the last good viewport and screen size are kept.
    if (pw <= 0 || ph <= 0) return;
    viewport_ = fullscreen_ ? Letterbox(pw, ph, options_.width, options_.height) : SDL_Rect{0, 0, pw, ph};
    engine_.screen().width = viewport_.w;
    engine_.screen().height = viewport_.h;
    SDL_RenderSetViewport(renderer_->sdl(), &viewport_);
    // Mouse events come in window coordinates; drawing is in drawable pixels.
    if (ww > 0 && wh > 0) input_->SetPixelScale(static_cast<float>(pw) / ww, static_cast<float>(ph) / wh);
}

void WindowRunner::ToggleFullscreen() {
    if (!window_) return;
    if (!fullscreen_) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) {
            Log::Warning(std::string("no full screen: ") + SDL_GetError());
            return;
        }
        // The place and size are saved before the window is altered; they are what leaving full
        // screen restores.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        fullscreen_ = true;
        // The window manager's full-screen state is not asked for: without a window manager (or with
        // one that ignores it) the window would keep its size while SDL drew as if it had grown.
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
        SDL_RaiseWindow(window_);
    } else {
        fullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    // Runs after fullscreen_ has changed, since that flag decides between the letterbox and the
    // whole output.
    SyncScreenSize();
}

void WindowRunner::PrepareFrame() {
    SDL_Renderer* sdl = renderer_->sdl();
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl, &pw, &ph);
    // With no bars the frame needs no clearing here, and the viewport is left as it is.
    if (viewport_.w <= 0 || (viewport_.w == pw && viewport_.h == ph)) return;
    // A clear ignores the viewport: it blacks out the bars; the game draws over the rest.
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderSetViewport(sdl, &viewport_);
}

// Only subtracts the viewport's offset; the scale given to the input system in SyncScreenSize
// deals with window units against pixels. With 1920 pixels across a 960 unit window and a viewport
// at x = 656, ox is 656 * 960 / 1920 = 328, so a click at window x 400 becomes 72.
bool WindowRunner::IntoViewport(SDL_Event& e) const {
    if (viewport_.x == 0 && viewport_.y == 0) return true;
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_->sdl(), &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (pw <= 0 || ph <= 0 || ww <= 0 || wh <= 0) return true;
    // The viewport's corner in window coordinates.
    const int ox = viewport_.x * ww / pw, oy = viewport_.y * wh / ph;
    const int vw = viewport_.w * ww / pw, vh = viewport_.h * wh / ph;
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < vw && y < vh; };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            e.motion.x -= ox;
            e.motion.y -= oy;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.button.x -= ox;
            e.button.y -= oy;
            // A release passes wherever it lands, so a button pressed inside and let go over a bar
            // does not stay held.
            return e.type == SDL_MOUSEBUTTONUP || inside(e.button.x, e.button.y);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touches are fractions of the window; the game reads them as fractions of its screen.
            e.tfinger.x = (e.tfinger.x * pw - viewport_.x) / viewport_.w;
            e.tfinger.y = (e.tfinger.y * ph - viewport_.y) / viewport_.h;
            // As with the mouse, only the start of a touch is refused on a bar; moves and lifts go
            // through so a drag can end.
            return e.type != SDL_FINGERDOWN ||
                   (e.tfinger.x >= 0 && e.tfinger.x < 1 && e.tfinger.y >= 0 && e.tfinger.y < 1);
        default:
            return true;
    }
}

void WindowRunner::ToggleOverlay() { overlay_ = !overlay_; }

// The callback stays installed and checks overlay_ on each call, so toggling only flips a flag.
// The font is created the first time the overlay is shown.
void WindowRunner::InstallOverlay() {
    render_->SetOverlay([this](Renderer& r) {
        if (!overlay_) return;
        if (!overlayFont_) overlayFont_ = std::make_unique<TtfTextRasterizer>();
        std::string text = times_.Line(r.lastFrameDrawCalls());
        // Wrapped to the window, so a narrow portrait window shows all of it.
        constexpr int kPad = 8;
        // Four pads cover the card's margin and the text's padding on both sides: a width of 540
        // gives a wrap of 508, and a full line makes a card from x = 8 to 532, 8 short of the
        // edge.
        const int wrap = std::max(1, r.width() - 4 * kPad);
        if (text != overlayText_ || !overlaySurface_ || wrap != overlayWrap_) {
            if (overlaySurface_) SDL_FreeSurface(overlaySurface_);
            TextStyle style;
            // A height of 960 gives 16 pixels; below 720 the floor of 12 applies.
            style.pixelSize = std::max(12, engine_.screen().height / 60);
            style.color = {1, 1, 0.6f, 1};
            style.wrapWidth = wrap;
            overlayWrap_ = wrap;
            overlaySurface_ = overlayFont_->Rasterize(text, style);
            // Moved only after rasterising, which still reads the text.
            overlayText_ = std::move(text);
            // Apart from the canvas texts and the stamps.
            static std::uint64_t nextId = (std::uint64_t{3} << 62);
            // The counter is static, so overlays of several runners in one process never share an
            // id, and each new surface gets a fresh one.
            overlayId_ = nextId++;
        }
        if (!overlaySurface_) return;
        const float w = static_cast<float>(overlaySurface_->w), h = static_cast<float>(overlaySurface_->h);
        // A dark card inset from the window's edges, the text padded inside it.
        const float x0 = kPad, y0 = kPad, x1 = x0 + w + 2 * kPad, y1 = y0 + h + 2 * kPad;
        ImageDraw back;
        back.color = {0.08f, 0.06f, 0.04f, 0.72f};
        back.corners[0] = {x0, y0};
        back.corners[1] = {x1, y0};
        back.corners[2] = {x1, y1};
        back.corners[3] = {x0, y1};
        r.DrawImage(back);
        overlayCard_ = {x0, y0, x1 - x0, y1 - y0};
        SurfaceDraw d;
        d.surface = overlaySurface_;
        d.id = overlayId_;
        d.label = overlayText_;
        d.corners[0] = {x0 + kPad, y0 + kPad};
        d.corners[1] = {x0 + kPad + w, y0 + kPad};
        d.corners[2] = {x0 + kPad + w, y0 + kPad + h};
        d.corners[3] = {x0 + kPad, y0 + kPad + h};
        r.DrawSurface(d);
    });
}

void WindowRunner::SetPaused(bool paused) {
    // Being minimised and sent to the background can both report the same state; the engine hears
    // of a change once.
    if (paused == paused_) return;
    paused_ = paused;
    if (!options_.nextTick) engine_.SendApplicationPause(paused);
    // The time spent away is not a frame.
    lastCounter_ = SDL_GetPerformanceCounter();
}

void WindowRunner::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quitting_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetPaused(false);
                    SyncScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!options_.nextTick) engine_.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!options_.nextTick) engine_.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreenSize();
                    break;
                default:
                    break;
            }
            return;
        case SDL_KEYDOWN:
            // Key repeats are ignored here, so holding the key does not flip the mode back and
            // forth.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
                ToggleFullscreen();
                return;
            }
            if (e.key.keysym.scancode == SDL_SCANCODE_F3 && !e.key.repeat) {
                ToggleOverlay();
                return;
            }
            break;
        default:
            break;
    }
    // Works on a copy, as the event is const and its coordinates may be rewritten.
    SDL_Event moved = e;
    if (IntoViewport(moved)) input_->HandleEvent(moved);
}

// Events come first, so a quit or pause among them skips this step's frame. The quit conditions
// are checked after the frame, and the step that meets one also runs Finish and returns false.
bool WindowRunner::Step() {
    if (!window_ || finished_) return false;
    SDL_Event e;
    // While paused, wait for events instead of spinning.
    if (paused_ && SDL_WaitEventTimeout(&e, 100)) HandleEvent(e);
    while (SDL_PollEvent(&e)) HandleEvent(e);
    if (!quitting_ && !paused_) {
        Uint64 now = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        // A zero counter means no earlier frame to measure from, so a sixtieth of a second is
        // assumed.
        float dt = lastCounter_ ? static_cast<float>((now - lastCounter_) / frequency) : 1 / 60.f;
        if (options_.fixedStep > 0) dt = options_.fixedStep;
        lastCounter_ = now;
        PrepareFrame();
        if (options_.nextTick)
            ReplayTicks(dt);
        else
            engine_.Tick(std::clamp(dt, 0.0f, options_.maxFrameTime));
        ++frames_;
        // The whole tick, the present included; the present is also told apart, as a renderer that
        // waits for the display waits there.
        const Uint64 done = SDL_GetPerformanceCounter();
        // Takes dt before clamping, so a long stall shows at its full length even though the
        // engine was ticked with less.
        times_.Add(now / frequency, dt, (done - now) / frequency, renderer_->lastPresentSeconds());
        // Waits after the timings are recorded, so the pacing delay does not count as tick time.
        windowRenderer_.Pace();
    }
    if (engine_.quitRequested()) quitting_ = true;
    if (options_.maxFrames >= 0 && frames_ >= options_.maxFrames) quitting_ = true;
    if (quitting_) Finish();
    return !finished_;
}

// Real time is added as debt and each tick pays off its own length. At speed 2 a 0.016 s frame
// owes 0.032; two ticks of 0.02 leave -0.008, which the next frame makes up. The debt is capped at
// half a second of game time.
void WindowRunner::ReplayTicks(float realDt) {
    // A slow machine falls behind rather than running a burst of ticks to catch up.
    replayDebt_ = std::min(replayDebt_ + std::clamp(realDt, 0.0f, options_.maxFrameTime) * options_.speed, 0.5);
    while (replayDebt_ > 0) {
        float dt = 0;
        if (!options_.nextTick(dt)) {
            quitting_ = true;
            return;
        }
        engine_.Tick(dt);
        // The minimum payment makes the loop end even if the replay supplies ticks of zero length.
        replayDebt_ -= std::max(dt, 1e-4f);
    }
}

// Runs its body once, however often it is called, so the engine is told of quitting a single time.
void WindowRunner::Finish() {
    if (finished_) return;
    finished_ = true;
    if (options_.beforeQuit) options_.beforeQuit();
    engine_.SendApplicationQuit();
}

int WindowRunner::Run() {
    if (!window_) return 1;
    // Time between construction and this call is not charged to the first frame.
    lastCounter_ = 0;
#ifdef __EMSCRIPTEN__
    return RunInPage();
#endif
    while (Step()) {
    }
    return 0;
}

int RunWindow(Engine& engine, const WindowOptions& options, std::unique_ptr<OpenedWindow> opened) {
    WindowRunner runner(engine, options, std::move(opened));
    if (!runner.ok()) return 1;
    return runner.Run();
}

}  // namespace engine
