#pragma once

// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/templates/SceneTemplates.h"

namespace app {

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::uint64_t seed = 1;
    std::string dataDir;
    int width = 540;
    int height = 960;
    std::string screenshot;
    bool checkData = false;
    bool autoplay = false;
    // With autoplay: end the run once the bot has won this stage (-1: play on).
    int stopAfterStage = -1;
    // With autoplay: the bot leaves every boost alone, to weigh what the boosts save.
    bool declineBoosts = false;
    std::string artSheet;
    std::string scene;
    // A panel to open once the gameplay scene has started: the last part of its template's path.
    std::string panel;
    std::optional<game::TestSetup> testSetup;
    // --test-setup as given, for a recording to carry.
    std::string testSetupText;
    // Write the run as a replay to this file when it ends.
    std::string record;
    // Play this replay instead of taking input; in a window at `speed` times real time.
    std::string replay;
    double speed = 1;
    // The clock starts at this unix second and runs with the game's frames, so a run's readings
    // repeat too (recordings made for the test suite).
    std::optional<std::int64_t> clockStart;
};

// "coins=N,gems=N,stage=N,test=0|1", any subset in any order; nullopt names the first bad part.
std::optional<game::TestSetup> ParseTestSetup(const std::string& text, std::string* error);

struct ParseResult {
    Options options;
    // Set when the program should stop at once with this exit code (help, version, bad usage).
    std::optional<int> exitCode;
};

ParseResult ParseCommandLine(int argc, char** argv);

// The names --panel takes: the last part of every registered panel's path, sorted.
std::vector<std::string> PanelNames();
// The registered template path for a --panel name, or "" for a name no panel has.
std::string PanelPath(const std::string& name);

// Frames a run should last, or nullopt to run until the player quits.
std::optional<long> FrameLimit(const Options& options);

}  // namespace app
