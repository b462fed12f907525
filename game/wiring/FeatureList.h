#pragma once

// Calls the Register of every feature folder; its body is written by the build from the
// game/<folder>/<Name>Feature.cpp files it finds.

namespace game {

struct FeatureList {
    static void RegisterAll();
};

}  // namespace game
