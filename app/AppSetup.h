#pragma once

// Registers the game's scenes and templates with an engine and parses the command line.

namespace app {
int Run(int argc, char** argv);
}
