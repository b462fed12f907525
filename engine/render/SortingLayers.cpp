/*
 * Layer names live in one shared list, and a name's index there is its draw position, so entries
 * are appended and not reordered.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

std::vector<std::string>& SortingLayers::List() {
    static std::vector<std::string> names{"Background", "Default", "Platform", "Characters", "Foreground"};
    return names;
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::Add(const std::string& name) {
    auto& names = List();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

// Asking for an unknown name registers it: the first one gets 5, after the starting five.
int SortingLayers::Order(const std::string& name) { return Add(name); }

}  // namespace engine
