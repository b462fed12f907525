#pragma once

// Object templates by resource path ("UIGameplay/systemUpgrade", "Map/Map3"). A template builds
// its object tree under the root the engine creates for it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class TemplateRegistry {
  public:
    using Builder = std::function<void(GameObject& root)>;
    // Builds the template at a path that begins with a registered prefix; given the rest of the path.
    using FamilyBuilder = std::function<void(const std::string& rest, GameObject& root)>;
    void Register(const std::string& path, Builder build);
    // A family of templates ("Map/Map" + any stage number). Exact paths win over families.
    void RegisterFamily(const std::string& prefix, FamilyBuilder build);
    // What the objects of a template will need, got ready ahead of the first (data loaded in the
    // background), when its user knows one is coming.
    using Preparer = std::function<void()>;
    void RegisterPreparer(const std::string& path, Preparer prepare);
    // Runs the path's preparer, if it has one.
    void Prepare(const std::string& path) const;
    bool Has(const std::string& path) const;
    // The builder of a path, or nullptr; a family's builder comes bound to the path.
    std::optional<Builder> Find(const std::string& path) const;
    std::vector<std::string> Paths() const;

  private:
    std::map<std::string, Builder> builders_;
    std::map<std::string, FamilyBuilder> families_;
    std::map<std::string, Preparer> preparers_;
};

}  // namespace engine
