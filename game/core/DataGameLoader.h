#pragma once

// Fills the tables (a DataGame holds them) from the designers' files in assets/data/, checking
// every field. A bad file throws engine::DataError naming the file, the field and what was expected.

#include <filesystem>

namespace game {

struct GameTables;

class DataGameLoader {
  public:
    static constexpr int kSkinCount = 15;
    // From the assets folder's data/ directory.
    static void Load(GameTables& data);
    static void LoadFrom(const std::filesystem::path& dataDir, GameTables& data);
};

}  // namespace game
