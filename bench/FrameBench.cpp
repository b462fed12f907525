// One frame of the gameplay scene of each stage layout with the blade ring at its highest levels:
// the game is set up as the app sets it up (stores, services, scenes, --test-setup stage=N), the
// start screen is tapped, the gameplay scene settles for a few seconds, then single engine ticks
// are timed, with the headless null renderer and with the software renderer drawing every frame.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/DesktopServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/SqliteStore.h"
#include "engine/io/SystemClock.h"
#include "engine/render/Drawable.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InputSystem.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/harvest/BladeTuning.h"
#include "game/player/PlayerTemplate.h"
#include "game/templates/SceneTemplates.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// Evolution, spin speed, blade count and size at the most the blade data allows: the last blade
// sprite, the fastest spin whose hit cycle still lasts, every blade object shown. Size has no cap
// in the data; ten levels double the ring and a little more.
std::vector<int> MaxBladeLevels() {
    game::BladeTuning t = game::BladeTuning::Load();
    int spin = 0;
    while (t.durationBase - t.upDuration * static_cast<float>(spin + 1) > 0) ++spin;
    return {game::PlayerTemplate::kBladeSpriteCount - 1, spin, t.bladeObjects - t.baseCountBlade, 10};
}

// The app's headless run, held open so that single ticks can be timed.
class GameRun {
  public:
    GameRun(int stage, bool software)
        : dir_(std::filesystem::temp_directory_path() /
               ("orchardine-frame-" + std::to_string(::getpid()) + "-" + std::to_string(stage))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        game::GameManager::ResetToDefaults();
        game::DataGame::ClearTables();
        store_ = std::make_shared<engine::SqliteStore>(dir_);
        store_->SetString("levelUpgradeBlade", game::IntArrayCodec::Encode(MaxBladeLevels()));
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
        input_ = engine::InputSystem::Install(e);
        engine::AudioDeviceOptions audio;
        audio.headless = true;
        audio.silent = true;
        e.AddSystem<engine::AudioSystem>(audio);
        engine::RenderSystem* render = engine::RenderSystem::Install(e);
        if (software) {
            render->SetRenderer(engine::OffscreenRenderer::Create(kWidth, kHeight));
        } else if (auto* null = dynamic_cast<engine::NullRenderer*>(&render->renderer())) {
            null->recordDraws = false;
        }
        render->SetTextRasterizer(text_.get());
        app::InstallDesktopServices(e, dir_);

        game::SceneOptions options;
        options.testSetup = app::ParseTestSetup("stage=" + std::to_string(stage), nullptr);
        game::SceneTemplates::Register(e, options);
        e.LoadSceneNow(game::SceneTemplates::kFirstScene);
    }

    ~GameRun() {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Taps the start screen as a player would, then plays on until the gameplay scene has run for
    // the settling time. False when the gameplay scene never came.
    bool ReachGameplay(double settleSeconds) {
        engine::Engine& e = *engine_;
        float x = kWidth / 2.0f, y = kHeight / 2.0f;
        for (int frame = 0; frame < 600 && e.activeScene().name() != "GamePlay"; ++frame) {
            if (frame == 30) input_->InjectPointer(engine::PointerPhase::Down, x, y);
            if (frame == 32) input_->InjectPointer(engine::PointerPhase::Up, x, y);
            Tick();
        }
        if (e.activeScene().name() != "GamePlay") return false;
        for (long i = 0; i < engine::HeadlessRunner::FramesFor(settleSeconds); ++i) Tick();
        return true;
    }

    void Tick() { engine_->Tick(engine::HeadlessRunner::kStep); }
    engine::Engine& engine() { return *engine_; }

  private:
    std::filesystem::path dir_;
    std::shared_ptr<engine::SqliteStore> store_, clockStore_;
    std::shared_ptr<engine::Localization> localization_;
    std::unique_ptr<engine::LocalizedTextRasterizer> text_;
    std::unique_ptr<engine::Engine> engine_;
    engine::InputSystem* input_ = nullptr;
};

// Arguments: the stage (its layout comes from the stage list), and 1 to draw in software.
void BM_GameplayFrame(benchmark::State& state) {
    GameRun run(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!run.ReachGameplay(3.0)) {
        state.SkipWithError("the gameplay scene did not load");
        return;
    }
    if (game::GameManager::levelUpgradeBlade != MaxBladeLevels()) {
        state.SkipWithError("the save did not give the blade ring its levels");
        return;
    }
    for (auto _ : state) run.Tick();
    engine::Engine& e = run.engine();
    state.counters["objects"] = static_cast<double>(e.ObjectCount());
    state.counters["drawables"] = static_cast<double>(e.FindAll<engine::Drawable>().size());
}
BENCHMARK(BM_GameplayFrame)
    ->ArgNames({"stage", "software"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
