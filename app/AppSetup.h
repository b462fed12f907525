#pragma once

// Registers the game's scenes and templates with an engine and parses the command line.

#include <string>

namespace app {

struct RunResult {
    int exitCode = 0;
    // The scene the run ended in.
    std::string lastScene;
};

// The game as a process runs it: nothing else runs in the process after it (main leaves at once).
int Run(int argc, char** argv);
RunResult RunWithResult(int argc, char** argv);

}  // namespace app
