#include "app/AppSetup.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/DesktopServices.h"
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
int Play(engine::Engine& engine, const Options& options);

int Run(int argc, char** argv) { return RunWithResult(argc, argv).exitCode; }

RunResult RunWithResult(int argc, char** argv) {
    RunResult result;
    result.exitCode = RunGame(argc, argv, result.lastScene);
    return result;
}

int RunGame(int argc, char** argv, std::string& lastScene) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode == 0 ? kOk : kUsage;
    const Options& options = parsed.options;
    if (options.checkData) return CheckData();
    if (!options.artSheet.empty()) return RenderArtSheet(options.artSheet);

    if (options.headless) {
        // No window and no sound device; SDL's dummy drivers keep clip lengths and timing.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    std::filesystem::path dataDir;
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
    // The texts were loaded just above.
    if (auto problems = game::DataChecker::CheckAll(checkedSkeletons.get(), true); !problems.empty()) {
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
    engine::Engine engine(options.seed);
    engine.screen().width = options.width;
    engine.screen().height = options.height;
    engine.SetService<engine::KeyValueStore>(store);
    engine.SetService<engine::Clock>(std::make_shared<engine::SystemClock>(clockStore.get()));
    engine.SetService<engine::Localization>(localization);
    if (checkedSkeletons) engine.SetService<engine::SkeletonLibrary>(checkedSkeletons);

    // Systems in frame order: signals and the start tap feed the input step.
    engine.AddSystem<StopSignalWatcher>();
    if (options.headless || options.autoplay) engine.AddSystem<StartScreenTapper>();
    if (!options.panel.empty()) engine.AddSystem<PanelOpener>(game::Features::Panel(PanelPath(options.panel)));
    if (options.autoplay) {
        game::Bot::Install(engine);
        if (options.stopAfterStage >= 0) game::Bot::quitAtStage = options.stopAfterStage + 1;
        if (options.declineBoosts) game::Bot::takeBoosts = false;
    }
    engine::InputSystem::Install(engine);
    engine::AudioDeviceOptions audio;
    audio.headless = options.headless;
    // Nobody hears a headless run: no mixer, the same clip lengths and timing.
    audio.silent = options.headless;
    engine.AddSystem<engine::AudioSystem>(audio);
    engine::RenderSystem* render = engine::RenderSystem::Install(engine);
    // Headless, nobody looks at the frames; a screenshot draws its own.
    if (auto* null = dynamic_cast<engine::NullRenderer*>(&render->renderer())) null->recordDraws = false;
    InstallDesktopServices(engine, dataDir, !options.dataDir.empty());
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
        rc = Play(engine, options);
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

int Play(engine::Engine& engine, const Options& options) {
    int rc = kOk;
    if (options.headless) {
        long frames = *FrameLimit(options);
        for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
            if (gStopSignal) engine.Quit();
            engine.Tick(engine::HeadlessRunner::kStep);
        }
        rc = SaveEndScreenshot(engine, options);
        engine.SendApplicationQuit();
    } else {
        engine::WindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.title = "Orchardine";
        if (auto limit = FrameLimit(options)) window.maxFrames = *limit;
        if (engine::RunWindow(engine, window) != 0) {
            std::fprintf(stderr, "orchardine: no window could be opened; --headless runs the game without one\n");
            rc = kNoWindow;
        } else {
            rc = SaveEndScreenshot(engine, options);
        }
    }
    return rc;
}
}  // namespace app
