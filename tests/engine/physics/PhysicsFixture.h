#pragma once

// A small test world: an engine, objects with colliders, and components that record contacts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"

namespace physics_test {

using namespace engine;

inline constexpr float kDt = 1.0f / 60.0f;

// Records the tag of every collider that enters; may run a handler too.
struct ContactLog : Component {
    std::vector<std::string> tags;
    std::function<void(Collider&)> onEnter;
    void OnTriggerEnter(Collider& other) override {
        tags.push_back(other.gameObject().tag());
        if (onEnter) onEnter(other);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    GameObject* Make(const std::string& tag, Vec2 position, const std::string& layer = "Default") {
        GameObject* o = engine.CreateObject(tag);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        return o;
    }
    BoxCollider* AddBox(GameObject* o, Vec2 size, bool trigger) {
        auto* b = o->AddComponent<BoxCollider>();
        b->SetSize(size);
        b->SetTrigger(trigger);
        return b;
    }
    CircleCollider* AddCircle(GameObject* o, float radius, bool trigger) {
        auto* c = o->AddComponent<CircleCollider>();
        c->SetRadius(radius);
        c->SetTrigger(trigger);
        return c;
    }
    // An actor like the player: a dynamic body with a solid circle of radius 0.5.
    GameObject* MakeActor(Vec2 position, const std::string& tag = "Player") {
        GameObject* o = Make(tag, position);
        o->AddComponent<RigidBody>();
        AddCircle(o, 0.5f, false);
        return o;
    }
    void Run(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    static std::vector<std::string> TagsOf(const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().tag());
        return out;
    }

    Engine engine;
};

}  // namespace physics_test
