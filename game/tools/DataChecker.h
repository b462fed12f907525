#pragma once

// Checks every data file the game reads (designer tables, maps, texts, skeletons and the
// animations play asks of them, the settings files, every picture and sound decoded) and names
// each problem, for designers: `orchardine --check-data`.

#include <string>
#include <vector>

namespace engine {
class SkeletonLibrary;
}

namespace game {

class DataChecker {
  public:
    // One line per problem; empty when everything loads. The designer values that load are kept as
    // the run's (TuningRegistry), so play does not read their files again.
    static std::vector<std::string> CheckAll();
    // The same but for decoding every picture and sound (a second's work, too slow for each start);
    // every skeleton that loads is also kept in `loaded` (when it reads the assets folder
    // checked), so play need not parse it again. `textsLoaded` says the caller has already loaded the
    // assets folder's texts (and stopped if they failed), so they are not read a second time.
    static std::vector<std::string> CheckAll(engine::SkeletonLibrary* loaded, bool textsLoaded = false);
};

}  // namespace game
