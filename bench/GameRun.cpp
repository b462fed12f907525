/*
 * Builds a complete game in a temporary folder, drives it to the gameplay scene and takes it down
 * again. The constructor writes the save before the scenes load, installs the engine's services
 * and systems, picks a renderer and loads the first scene. ReachGameplay then taps through the
 * start screen by injected input, and Tick advances by the fixed step. Game state is partly
 * static, so each run resets it first and two runs should not be alive together. The engine uses
 * objects the run owns, so it is destroyed before them.
 */
#include "bench/GameRun.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "app/CommandLine.h"
#include "app/DesktopServices.h"
#include "bench/WholeGame.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/SqliteStore.h"
#include "engine/io/SystemClock.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/BladeTuning.h"
#include "game/player/PlayerTemplate.h"
#include "game/templates/SceneTemplates.h"
#include "game/tools/Bot.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"

namespace bench {
namespace {
// Counts the runs of this process; with the process id it gives each its own folder.
std::atomic<int> gRuns{0};
}

std::vector<int> GameRun::MaxBladeLevels() {
    // The last blade sprite, the fastest spin whose hit cycle still lasts, every blade object shown.
    // Size has no cap in the data; ten levels double the ring and a little more.
    const game::BladeTuning& t = game::Tuning<game::BladeTuning>();
    // Counts the levels that still leave a duration above zero. With a base of 1.0 and 0.3 off per
    // level, level 3 leaves 0.1 and level 4 would leave -0.2, so the result is 3. The count relies
    // on upDuration being above zero to end.
    int spin = 0;
    while (t.durationBase - t.upDuration * static_cast<float>(spin + 1) > 0) ++spin;
    return {game::PlayerTemplate::kBladeSpriteCount - 1, spin, t.bladeObjects - t.baseCountBlade, 10};
}

GameRun::GameRun(const Options& options)
    : dir_(std::filesystem::temp_directory_path() /
           ("orchardine-bench-" + std::to_string(::getpid()) + "-" + std::to_string(gRuns++))) {
    // A process id can come round again, so a folder left by an earlier process is emptied before
    // use.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    panel_ = options.panel;
    // These values are static and outlive a run; without the reset, a second benchmark would start
    // from the first one's progress.
    game::GameManager::ResetToDefaults();
    game::DataGame::ClearTables();
    store_ = std::make_shared<engine::SqliteStore>(dir_);
    if (!options.bladeLevels.empty())
        store_->SetString("levelUpgradeBlade", game::IntArrayCodec::Encode(options.bladeLevels));
    if (options.wholeGame) WholeGame::Save(*store_);
    clockStore_ = std::make_shared<engine::SqliteStore>(dir_, "clock.sqlite");
    localization_ = std::make_shared<engine::Localization>();
    localization_->Load(engine::AssetPaths::Resolve("i18n"));
    text_ = std::make_unique<engine::LocalizedTextRasterizer>(localization_.get());

    engine_ = std::make_unique<engine::Engine>(1);
    engine::Engine& e = *engine_;
    e.screen().width = kWidth;
    e.screen().height = kHeight;
    e.SetService<engine::KeyValueStore>(store_);
    e.SetService<engine::Clock>(std::make_shared<engine::SystemClock>(clockStore_.get()));
    e.SetService<engine::Localization>(localization_);
    // The bot goes before the input system, as in the app, so its stick is read in the same frame.
    if (options.bot) game::Bot::Install(e);
    input_ = engine::InputSystem::Install(e);
    engine::AudioDeviceOptions audio;
    audio.headless = true;
    audio.silent = true;
    e.AddSystem<engine::AudioSystem>(audio);
    engine::RenderSystem* render = engine::RenderSystem::Install(e);
    if (options.window) {
        SDL_Renderer* sdl = nullptr;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                       SDL_WINDOW_ALLOW_HIGHDPI);
            // SDL reads this hint when a texture is made, so it is set before the renderer exists.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
            engine::WindowRenderer made;
            if (window_) sdl = made.Create(window_, false, false);
        }
        // A failed window does not stop the constructor: the set-up goes on with the renderer
        // already installed, and the caller must ask ok().
        ok_ = sdl != nullptr;
        if (sdl) render->SetRenderer(std::make_unique<engine::SdlRenderer>(sdl, true));
    } else if (options.software) {
        auto offscreen = engine::OffscreenRenderer::Create(kWidth, kHeight);
        offscreen->textures().SetBackgroundLoading(options.backgroundLoading);
        // Without a window or software drawing, the null renderer stays and is told not to keep a
        // record of the draws, which would add to the measured frames.
        render->SetRenderer(std::move(offscreen));
    } else if (auto* null = dynamic_cast<engine::NullRenderer*>(&render->renderer())) {
        null->recordDraws = false;
    }
    // Passed as a plain pointer, so text_ must live until the engine is gone.
    render->SetTextRasterizer(text_.get());
    // The run's own folder is the data folder, so the files these services record are deleted with
    // it.
    app::InstallDesktopServices(e, dir_);

    game::SceneOptions scenes;
    // Goes through the same parser as --test-setup, so stage 2 is the text "stage=2".
    scenes.testSetup = app::ParseTestSetup("stage=" + std::to_string(options.stage), nullptr);
    game::SceneTemplates::Register(e, scenes);
    // Comes last, as the scene needs the store, services and scene registrations above.
    e.LoadSceneNow(game::SceneTemplates::kFirstScene);
}

GameRun::~GameRun() {
    // The engine goes first: it holds plain pointers to the text rasterizer and clock store, and
    // its renderer draws into the window destroyed next.
    engine_.reset();
    // The renderer went with the engine.
    if (window_) SDL_DestroyWindow(window_);
    std::filesystem::remove_all(dir_);
}

// Gives the start screen 600 frames to lead to gameplay. The tap is pressed on frame 30 and let go
// on frame 32, in the middle of the screen.
bool GameRun::ReachGameplay(double settleSeconds, const std::function<bool(engine::Engine&)>& ready) {
    engine::Engine& e = *engine_;
    float x = kWidth / 2.0f, y = kHeight / 2.0f;
    for (int frame = 0; frame < 600 && e.activeScene().name() != "GamePlay"; ++frame) {
        if (frame == 30) input_->InjectPointer(engine::PointerPhase::Down, x, y);
        if (frame == 32) input_->InjectPointer(engine::PointerPhase::Up, x, y);
        Tick();
    }
    if (e.activeScene().name() != "GamePlay") return false;
    // Without a `ready` there is nothing to wait for. With one, a settling time of no frames never
    // asks it, and the result is false.
    bool done = !ready;
    for (long i = 0; i < engine::HeadlessRunner::FramesFor(settleSeconds); ++i) {
        // Asked ahead of the tick, so the first call sees the scene before this loop has run a
        // frame of it.
        if (!done) done = ready(e);
        // A panel name that is not known, or a scene without its UIGameplay, opens nothing and
        // does not change the result.
        if (i == 1 && !panel_.empty())
            if (auto* screen = e.FindFirst<game::UIGameplay>())
                if (const auto* panel = game::Features::Panel(app::PanelPath(panel_))) panel->open(*screen);
        Tick();
    }
    return done;
}

void GameRun::Tick() { engine_->Tick(engine::HeadlessRunner::kStep); }

}  // namespace bench
