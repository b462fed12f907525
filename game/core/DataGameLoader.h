#pragma once

// Fills a DataGame from the designers' files in assets/data/, checking every field. A bad file
// throws engine::DataError naming the file, the field and what was expected.

#include <filesystem>

namespace game {

class DataGame;

class DataGameLoader {
  public:
    static constexpr int kSkinCount = 15;
    // From the assets folder's data/ directory.
    static void Load(DataGame& data);
    static void LoadFrom(const std::filesystem::path& dataDir, DataGame& data);
};

}  // namespace game
