#pragma once

// A contact sheet of the game's art for review: every SVG sprite under assets/art, grouped by
// folder, and every skeleton under assets/skeletons drawn at the start, middle and end of each of
// its animations, each cell labelled, on one or more PNG pages: `orchardine --art-sheet FILE`.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

class ArtSheet {
  public:
    // Where a cell's picture (without its label) landed, in page pixels.
    struct Cell {
        std::string label;
        size_t page = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit ArtSheet(std::filesystem::path assetsDir);

    // Draws the sheet into `png`, continuing into "<stem>-2.png", "<stem>-3.png" ... when it grows
    // taller than maxPageHeight. Returns the files written; throws std::runtime_error naming a
    // missing art or skeleton folder, or a page that cannot be drawn or saved.
    std::vector<std::filesystem::path> Write(const std::filesystem::path& png);
    // Every cell of the last Write.
    const std::vector<Cell>& cells() const { return cells_; }

    // The sheet of the game's own assets folder.
    static std::vector<std::filesystem::path> Render(const std::filesystem::path& png);

    int pageWidth = 2400;
    int maxPageHeight = 16000;
    int cellSize = 150;  // the picture's side; the label goes below it
    int posesPerAnimation = 3;

  private:
    struct Entry;
    struct Row;

    std::vector<Row> Layout() const;
    std::filesystem::path assetsDir_;
    std::vector<Cell> cells_;
};

}  // namespace game
