#pragma once

// Runs the game through its own entry point inside the test process, and reads a saved store back.

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppSetup.h"

namespace testing_world {

// Each run starts from the state a new process has: fresh game state and empty designer tables.
app::RunResult RunGame(std::vector<std::string> args);

// The stored value of a key as text, straight from the SQLite file; "" when missing.
std::string StoredText(const std::filesystem::path& file, const std::string& key);

}  // namespace testing_world
