#pragma once

// Scenes and services the game tests build again and again.

#include <string>
#include <unordered_map>

#include "tests/support/TestWorld.h"

namespace testing_world {

// Loads the shipped designer tables, registers the game's templates and loads "GamePlay" at `stage`,
// then runs two frames so every start has run.
void LoadGameplayAt(TestWorld& w, int stage);

// An English localisation with just these terms, as the engine's text service.
void UseEnglish(engine::Engine& engine, const std::unordered_map<std::string, std::string>& terms);

}  // namespace testing_world
