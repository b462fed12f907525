#pragma once

// Object templates by resource path ("UIGameplay/systemUpgrade", "Map/Map3"). A template builds
// its object tree under the root the engine creates for it.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;
    void Register(const std::string& path, Builder build);
    bool Has(const std::string& path) const;
    const Builder* Find(const std::string& path) const;
    std::vector<std::string> Paths() const;

private:
    std::map<std::string, Builder> builders_;
};

}  // namespace engine
