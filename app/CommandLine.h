#pragma once

// The game's command line.

#include <cstdint>
#include <optional>
#include <string>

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
};

struct ParseResult {
    Options options;
    // Set when the program should stop at once with this exit code (help, version, bad usage).
    std::optional<int> exitCode;
};

ParseResult ParseCommandLine(int argc, char** argv);

// Frames a run should last, or nullopt to run until the player quits.
std::optional<long> FrameLimit(const Options& options);

}  // namespace app
