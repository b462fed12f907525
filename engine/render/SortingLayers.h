#pragma once

// Sorting layers of the world's renderers by name, drawn in the order they are registered:
// "Background", "Default", "Platform", "Characters", "Foreground" exist from the start; a new name is added after
// the others on first use.

#include <string>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    // The draw position of a layer (lower draws first).
    static int Order(const std::string& name);
    // Adds a layer, drawn after every layer registered so far; a known name keeps its place.
    static int Add(const std::string& name);
    static const std::vector<std::string>& Names();

  private:
    static std::vector<std::string>& List();
};

}  // namespace engine
