/*
 * Gives outside code borrowed pointers and a read-only view of the object list, while Engine and
 * GameObject, as friends, can change that list directly.
 */
#pragma once

// A scene owns its game objects, kept in creation order.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
  public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Defined in the .cpp because destroying the unique_ptrs needs the complete GameObject, which
    // is only declared here.
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    GameObject* Find(const std::string& name) const;

  private:
    friend class Engine;
    friend class GameObject;

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
