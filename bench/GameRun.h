#pragma once

// The app's gameplay set-up held open for benchmarks: the stores, services, scenes and the
// designers' test set-up of a stage, headless (the null renderer drawing nothing) or drawing every
// frame in software at 540 x 960, optionally with the bot playing. Ticks are the headless fixed
// step, so a run repeats.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class InputSystem;
class Localization;
class LocalizedTextRasterizer;
class SqliteStore;
}  // namespace engine
struct SDL_Window;

namespace bench {

class GameRun {
  public:
    static constexpr int kWidth = 540, kHeight = 960;

    struct Options {
        int stage = 0;
        bool software = false;
        bool bot = false;
        // Drawing in software, pictures asked for ahead are made on a loading thread as in a window.
        bool backgroundLoading = true;
        // Saved as the blade ring's levels when not empty.
        std::vector<int> bladeLevels;
        // Saved with the values bench::WholeGame sets (a boss due, farmers hired, pets owned).
        bool wholeGame = false;
        // Drawing as the game's window draws: a window of its own (on $DISPLAY) and its renderer made
        // the way the game makes it, each frame presented. Frames are not paced.
        bool window = false;
        // Opened on the gameplay scene's second frame, as --panel opens it; empty for none.
        std::string panel;
    };

    explicit GameRun(const Options& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Taps the start screen as a player would and ticks until the gameplay scene has loaded, then
    // plays on for the settling time. Before each frame of the gameplay scene `ready` is asked
    // (until it says yes) whether the set-up it wants is done: it may change objects that have not
    // started yet. False when the gameplay scene never came or `ready` never said yes.
    bool ReachGameplay(double settleSeconds, const std::function<bool(engine::Engine&)>& ready = {});
    // False when a window was asked for and could not be made.
    bool ok() const { return ok_; }

    void Tick();
    engine::Engine& engine() { return *engine_; }

    // Evolution, spin speed, blade count and size at the most the blade data allows.
    static std::vector<int> MaxBladeLevels();

  private:
    std::filesystem::path dir_;
    std::shared_ptr<engine::SqliteStore> store_, clockStore_;
    std::shared_ptr<engine::Localization> localization_;
    std::unique_ptr<engine::LocalizedTextRasterizer> text_;
    std::unique_ptr<engine::Engine> engine_;
    engine::InputSystem* input_ = nullptr;
    SDL_Window* window_ = nullptr;
    bool ok_ = true;
    std::string panel_;
};

}  // namespace bench
