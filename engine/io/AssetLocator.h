#pragma once

// The assets folder as AssetPaths finds it, as a string for the SDL loaders. Image and sound paths
// in sprites, UI and audio are relative to it.

#include <string>

namespace engine {

const std::string& AssetsRoot();
// An absolute path is kept as it is.
std::string AssetPath(const std::string& relative);

}  // namespace engine
