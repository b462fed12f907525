#pragma once

// Where the game's assets live: $ORCHARDINE_ASSETS, else `assets` next to the executable, else the
// source tree's assets folder. Image paths in sprites and UI are relative to it.

#include <string>

namespace engine {

const std::string& AssetsRoot();
// An absolute path is kept as it is.
std::string AssetPath(const std::string& relative);

}  // namespace engine
