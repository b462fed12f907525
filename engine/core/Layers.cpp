/*
 * Keeps one table of layer names for the whole program, where a name's position is its layer
 * number. Asking for an unknown name adds it, so numbers follow the order of first use.
 */
#include "engine/core/Layers.h"

#include <algorithm>

namespace engine {

std::vector<std::string>& Layers::Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

int Layers::NameToLayer(const std::string& name) {
    auto& names = Names();
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<int>(it - names.begin());
    if (static_cast<int>(names.size()) >= kMaxLayers) return -1;
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string empty;
    auto& names = Names();
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[layer] : empty;
}

unsigned short Layers::Mask(const std::string& name) {
    int l = NameToLayer(name);
    // Index 2 gives mask 4; no free layer gives 0.
    return l < 0 ? 0 : static_cast<unsigned short>(1u << l);
}

}  // namespace engine
