#pragma once

// Physics layers by name. Layer n is the collision category bit 1 << n; "Default" is layer 0.

#include <string>
#include <vector>

namespace engine {

class Layers {
  public:
    static constexpr int kMaxLayers = 16;
    // The layer's index, creating it on first use; -1 when all 16 are taken.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static unsigned short Mask(const std::string& name);

  private:
    static std::vector<std::string>& Names();
};

}  // namespace engine
