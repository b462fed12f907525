#include "app/AppSetup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

#include "app/CommandLine.h"
#include "app/DesktopServices.h"
#include "app/ReplaySetup.h"
#include "app/ScratchFolder.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataDir.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/io/SqliteStore.h"
#include "engine/io/SystemClock.h"
#include "engine/render/ErrorBox.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/WindowRunner.h"
#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/ui/InputSystem.h"
#include "game/core/GameManager.h"
#include "game/templates/SceneTemplates.h"
#include "game/tools/ArtSheet.h"
#include "game/tools/Bot.h"
#include "game/tools/DataChecker.h"
#include "game/tools/ShowcaseScene.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"

namespace app {
namespace {
volatile std::sig_atomic_t gStopSignal = 0;
// Set by Run, main's way in: nothing runs in the process after the game.
bool gProcessEndsWithRun = false;

void OnStopSignal(int sig) { gStopSignal = sig; }

// Exit codes.
constexpr int kOk = 0;
constexpr int kUsage = 2;  // as CLI11 reports bad usage
constexpr int kBadData = 3;
constexpr int kNoDataDir = 4;
constexpr int kNoWindow = 5;

// SIGINT and SIGTERM end the run like closing the window, so the game quits with a save.
class StopSignalWatcher : public engine::EngineSystem {
  public:
    void Input(engine::Engine& engine) override {
        if (gStopSignal) engine.Quit();
    }
};

// A headless run has nobody to tap the start screen: press its middle once, through the same
// input path a player's tap takes.
class StartScreenTapper : public engine::EngineSystem {
  public:
    void Input(engine::Engine& engine) override {
        if (done_ || engine.activeScene().name() != game::SceneTemplates::kFirstScene) return;
        auto* input = engine.GetSystem<engine::InputSystem>();
        if (!input) return;
        ++frames_;
        float x = engine.screen().width / 2.0f, y = engine.screen().height / 2.0f;
        if (frames_ == kPressFrame) input->InjectPointer(engine::PointerPhase::Down, x, y);
        if (frames_ == kPressFrame + 2) {
            input->InjectPointer(engine::PointerPhase::Up, x, y);
            done_ = true;
        }
    }

  private:
    static constexpr int kPressFrame = 30;
    int frames_ = 0;
    bool done_ = false;
};

// --panel: opens the panel the way its feature opens it, once the first gameplay screen has run
// its start-up (the frame after the scene appeared).
class PanelOpener : public engine::EngineSystem {
  public:
    explicit PanelOpener(const game::PanelTemplate* panel) : panel_(panel) {}
    void Input(engine::Engine& engine) override {
        if (done_) return;
        auto* screen = engine.FindFirst<game::UIGameplay>();
        if (!screen) return;
        if (++framesSeen_ < 2) return;
        done_ = true;
        panel_->open(*screen);
    }

  private:
    const game::PanelTemplate* panel_;
    int framesSeen_ = 0;
    bool done_ = false;
};

int CheckData() {
    try {
        std::fprintf(stderr, "orchardine: checking the assets in %s\n", engine::AssetPaths::Root().c_str());
    } catch (const engine::DataError&) {
        // The checker names what it could not find.
    }
    auto problems = game::DataChecker::CheckAll();
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (problems.empty()) std::fprintf(stderr, "orchardine: every data file is fine\n");
    return problems.empty() ? kOk : kBadData;
}
int RenderArtSheet(const std::string& path) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        for (const auto& page : game::ArtSheet::Render(path))
            std::fprintf(stderr, "orchardine: wrote %s\n", page.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        return kBadData;
    }
    return kOk;
}
}  // namespace

int RunGame(int argc, char** argv, std::string& lastScene);
int Play(engine::Engine& engine, const Options& options, engine::ReplayRecorder* recorder, engine::ReplayPlayer* player,
         std::unique_ptr<engine::OpenedWindow> window);

namespace {
// Start-up work done beside the rest; on a build without threads, where it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kBesideOnAThread = false;
#else
constexpr bool kBesideOnAThread = true;
#endif
template <class Work>
auto Beside(Work work) {
    return std::async(kBesideOnAThread ? std::launch::async : std::launch::deferred, std::move(work));
}

engine::WindowOptions WindowOptionsFor(const Options& options) {
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.title = "Orchardine";
    if (auto limit = FrameLimit(options)) window.maxFrames = *limit;
    return window;
}
}  // namespace

int Run(int argc, char** argv) {
    gProcessEndsWithRun = true;
    return RunWithResult(argc, argv).exitCode;
}

RunResult RunWithResult(int argc, char** argv) {
    RunResult result;
    result.exitCode = RunGame(argc, argv, result.lastScene);
    return result;
}

int RunGame(int argc, char** argv, std::string& lastScene) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode == 0 ? kOk : kUsage;
    Options options = parsed.options;
    if (options.checkData) return CheckData();
    std::optional<engine::ReplayLog> replay;
    if (!options.replay.empty()) {
        std::string error;
        if (!(replay = ReplaySetup::Read(options.replay, &error))) {
            std::fprintf(stderr, "orchardine: %s\n", error.c_str());
            return kBadData;
        }
        ReplaySetup::Apply(*replay, options);
    }
    if (!options.artSheet.empty()) return RenderArtSheet(options.artSheet);

    if (options.headless) {
        // No window and no sound device; SDL's dummy drivers keep clip lengths and timing.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    std::filesystem::path dataDir;
    // A replay never touches the player's own save: unless told, it plays in a folder of its own.
    ScratchFolder scratch;
    if (replay && options.dataDir.empty() && (options.dataDir = scratch.Make()).empty()) {
        std::fprintf(stderr, "orchardine: no scratch folder for the replay's save\n");
        return kNoDataDir;
    }
    try {
        dataDir = engine::DataDir::Resolve(
            options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
    } catch (const engine::DataDirError& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        return kNoDataDir;
    }
    // The stores outlive the engine, whose objects save into them while they are torn down.
    auto store = std::make_shared<engine::SqliteStore>(dataDir);
    // The clock keeps its memory apart from the game's saved keys.
    auto clockStore = std::make_shared<engine::SqliteStore>(dataDir, "clock.sqlite");
    // The start-up check reads some files more than once (the map rule, the tables), and play reads
    // the tables and the layouts again: each text is parsed once for the whole run.
    engine::JsonFile::KeepParsed parsedOnce;
    auto localization = std::make_shared<engine::Localization>();
    try {
        if (!localization->Load(engine::AssetPaths::Resolve("i18n"))) {
            std::fprintf(stderr, "orchardine: %s\n", localization->Error().c_str());
            return kBadData;
        }
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        return kBadData;
    }

    // Every designer file is checked before anything starts, so a broken one stops the game with its
    // name and field at once rather than in the middle of play. The designer values it parses are
    // kept as the ones play reads.
    // The skeletons it loads are handed to the engine, so play does not parse them again.
    std::shared_ptr<engine::SkeletonLibrary> checkedSkeletons;
    try {
        checkedSkeletons = std::make_shared<engine::SkeletonLibrary>(engine::AssetPaths::Root());
    } catch (const engine::DataError&) {
        // The check names the missing folder.
    }
    // The texts were loaded just above. A window opens meanwhile (as long again: a software GL is
    // probed first); a broken file closes it before anything shows in it.
    // The sound device opens beside both: trying the drivers may take a tenth of a second.
    engine::AudioDeviceOptions audio;
    audio.headless = options.headless;
    // Nobody hears a headless run: no mixer, the same clip lengths and timing.
    audio.silent = options.headless;
    // When the process ends with the run (main leaves without the libraries' teardown).
    audio.leaveOpen = gProcessEndsWithRun;
    // SDL's start-up is not safe from two threads at once: with a window, the sound device starts
    // once the window's video start-up has returned.
    std::future<std::unique_ptr<engine::AudioDevice>> audioOpening;
    auto openAudio = [&audioOpening, audio] {
        audioOpening = Beside([audio] {
            return kBesideOnAThread ? engine::AudioDevice::OpenOnThisThreadAndRelease(audio)
                                    : std::make_unique<engine::AudioDevice>(audio);
        });
    };
    if (options.headless) openAudio();
    auto checking = Beside([&] { return game::DataChecker::CheckAll(checkedSkeletons.get(), true); });
    std::unique_ptr<engine::OpenedWindow> window;
    if (!options.headless) window = std::make_unique<engine::OpenedWindow>(WindowOptionsFor(options), openAudio);
    if (auto problems = checking.get(); !problems.empty()) {
        window.reset();
        std::string all;
        for (const auto& p : problems) {
            std::fprintf(stderr, "orchardine: %s\n", p.c_str());
            all += p + "\n";
        }
        if (!options.headless) engine::ShowErrorBox("Orchardine: a data file is broken", all);
        return kBadData;
    }

    // Outlives the engine, whose renderer points at it.
    engine::LocalizedTextRasterizer text(localization.get());
    // Outlives the engine, whose advert service answers through it.
    std::unique_ptr<engine::AdvertService::Tap> advertTap;
    engine::Engine engine(options.seed);
    engine.screen().width = options.width;
    engine.screen().height = options.height;
    engine.SetService<engine::KeyValueStore>(store);
    auto clock = std::make_shared<engine::SystemClock>(clockStore.get(), ReplaySetup::ClockSources(engine, options));
    engine.SetService<engine::Clock>(clock);
    engine.SetService<engine::Localization>(localization);
    if (checkedSkeletons) engine.SetService<engine::SkeletonLibrary>(checkedSkeletons);
    // First among the systems, to see each tick begin. A window always records, so F9 can save.
    engine::ReplayPlayer* player =
        replay ? ReplaySetup::StartReplay(engine, std::move(*replay), *store, dataDir) : nullptr;
    engine::ReplayRecorder* recorder =
        !player && (!options.record.empty() || !options.headless)
            ? ReplaySetup::StartRecording(engine, options, *store, *clockStore, clock, dataDir)
            : nullptr;

    // Systems in frame order: signals and the start tap feed the input step.
    engine.AddSystem<StopSignalWatcher>();
    if ((options.headless || options.autoplay) && !player) engine.AddSystem<StartScreenTapper>();
    if (!options.panel.empty()) engine.AddSystem<PanelOpener>(game::Features::Panel(PanelPath(options.panel)));
    if (options.autoplay) {
        game::Bot::Install(engine);
        if (options.stopAfterStage >= 0) game::Bot::quitAtStage = options.stopAfterStage + 1;
        if (options.declineBoosts) game::Bot::takeBoosts = false;
    }
    engine::InputSystem::Install(engine);
    engine.AddSystem<engine::AudioSystem>(audioOpening.get());
    engine::RenderSystem* render = engine::RenderSystem::Install(engine);
    // Headless, nobody looks at the frames; a screenshot draws its own.
    if (auto* null = dynamic_cast<engine::NullRenderer*>(&render->renderer())) null->recordDraws = false;
    InstallDesktopServices(engine, dataDir, !options.dataDir.empty());
    advertTap = ReplaySetup::TapAdverts(engine, recorder, player);
    if (recorder) recorder->SetSaveFolder(dataDir);
    render->SetTextRasterizer(&text);

    game::SceneOptions sceneOptions;
    sceneOptions.testSetup = options.testSetup;
    game::SceneTemplates::Register(engine, sceneOptions);
    game::ShowcaseScene::Register(engine);
    const std::string first = options.scene.empty() ? game::SceneTemplates::kFirstScene : options.scene;
    if (!engine.HasScene(first)) {
        std::fprintf(stderr, "orchardine: no scene named \"%s\"\n", first.c_str());
        return kUsage;
    }
    try {
        engine.LoadSceneNow(first);
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        return kBadData;
    }

    int rc = kOk;
    // A data file that breaks while playing (a scene's tables, a map) ends the run with its name.
    try {
        rc = Play(engine, options, recorder, player, std::move(window));
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "orchardine: %s\n", e.what());
        if (!options.headless) engine::ShowErrorBox("Orchardine: a data file is broken", e.what());
        rc = kBadData;
    }
    lastScene = engine.activeScene().name();
    return rc;
}

namespace {
// The last frame, drawn offscreen as the game left it (headless or after the window closed).
int SaveEndScreenshot(engine::Engine& engine, const Options& options) {
    if (options.screenshot.empty() || engine::SaveScreenshot(engine, options.screenshot, options.width, options.height))
        return kOk;
    std::fprintf(stderr, "orchardine: could not write the screenshot %s\n", options.screenshot.c_str());
    return 1;
}
}  // namespace

int Play(engine::Engine& engine, const Options& options, engine::ReplayRecorder* recorder, engine::ReplayPlayer* player,
         std::unique_ptr<engine::OpenedWindow> opened) {
    int rc = kOk;
    // The recording ends, and a replay is judged, after the last tick and before the quit's save.
    auto atEnd = [&] {
        // A replay the player stopped (closing its window, Ctrl-C) is not judged; one the game
        // itself ended early is.
        if (player && (player->Done() || (engine.quitRequested() && !gStopSignal)))
            player->CheckEnd();
        else if (player)
            player->Stop();
        std::string error;
        if (recorder && !options.record.empty() && !recorder->Write(options.record, &error)) {
            std::fprintf(stderr, "orchardine: %s\n", error.c_str());
            rc = 1;
        }
    };
    if (options.headless) {
        if (player) {
            while (!player->Done() && !engine.quitRequested() && !gStopSignal) engine.Tick(player->BeforeTick());
        } else {
            long frames = *FrameLimit(options);
            for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
                if (gStopSignal) engine.Quit();
                engine.Tick(engine::HeadlessRunner::kStep);
            }
        }
        atEnd();
        if (int shot = SaveEndScreenshot(engine, options)) rc = shot;
        engine.SendApplicationQuit();
    } else {
        engine::WindowOptions window = WindowOptionsFor(options);
        if (player) {
            window.maxFrames = -1;
            window.nextTick = [player](float& dt) {
                if (player->Done()) return false;
                dt = player->BeforeTick();
                return true;
            };
            window.speed = options.speed;
        }
        window.beforeQuit = atEnd;
        if (engine::RunWindow(engine, window, std::move(opened)) != 0) {
            std::fprintf(stderr, "orchardine: no window could be opened; --headless runs the game without one\n");
            return kNoWindow;
        }
        if (int shot = SaveEndScreenshot(engine, options)) rc = shot;
    }
    if (player && rc == kOk) rc = ReplaySetup::Report(*player, options.replay);
    return rc;
}
}  // namespace app
