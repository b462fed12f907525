#pragma once

// Checks every data file the game reads (designer tables, texts, skeletons) and names each
// problem, for designers: `orchardine --check-data`.

#include <string>
#include <vector>

namespace game {

class DataChecker {
  public:
    // One line per problem; empty when everything loads.
    static std::vector<std::string> CheckAll();
};

}  // namespace game
