#pragma once

// Scenes and services the game tests build again and again.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/services/ScriptedAdvertService.h"
#include "tests/support/TestWorld.h"

namespace testing_world {

// Loads the shipped designer tables, registers the game's templates and loads "GamePlay" at `stage`,
// then runs two frames so every start has run.
void LoadGameplayAt(TestWorld& w, int stage);

// The gameplay screen's world as the start screen leaves it: the shipped designer tables kept across
// loads, the shipped texts, scripted adverts on the world's clock, drawing, and "GamePlay" registered
// with its advert controller. Returns the adverts; w.engine.LoadSceneNow("GamePlay") shows the screen.
std::shared_ptr<engine::ScriptedAdvertService> PrepareGameplayScreen(TestWorld& w);

// An English localisation with just these terms, as the engine's text service.
void UseEnglish(engine::Engine& engine, const std::unordered_map<std::string, std::string>& terms);

}  // namespace testing_world
