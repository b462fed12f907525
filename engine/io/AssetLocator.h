#pragma once

// The assets folder as AssetPaths finds it, as a string for the SDL loaders. Image and sound paths
// in sprites, UI and audio are relative to it.

#include <string>

namespace engine {

const std::string& AssetsRoot();
// An absolute path (the code's own, never a data file's) is kept as it is. A relative one that breaks
// the data path rule (AssetPaths::PathProblemUnder) gives "", which opens nothing, and is logged once.
std::string AssetPath(const std::string& relative);

}  // namespace engine
