#pragma once

// The 64-bit digests a replay carries: of a folder tree's files (what the designers change), and
// of a running engine's state (the game's saved values, the random source's next draw, the game
// clock), compared at checkpoints.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/replay/ReplayLog.h"

namespace engine {

class Engine;

class ReplayDigest {
  public:
    // FNV-1a, continuing from `digest`.
    static std::uint64_t Bytes(std::string_view bytes, std::uint64_t digest = kStart);
    // Every regular file under each folder, by its path relative to `root` and its bytes, in path
    // order; a missing folder counts as empty. Notes for people (`.md`) are left out: the game
    // never reads them, and a reworded note must not turn the kept replays away.
    static std::uint64_t Folders(const std::filesystem::path& root, const std::vector<std::string>& folders);
    static std::uint64_t State(Engine& engine, const std::vector<ReplayStoreEntry>& saved);

    static constexpr std::uint64_t kStart = 0xcbf29ce484222325ULL;
};

}  // namespace engine
