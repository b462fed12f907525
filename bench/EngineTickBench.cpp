// One engine frame under a play-like load: 2,000 objects with an updating component each, 500
// running tweens, 500 pending named timers and 300 trigger colliders with a moving dynamic body
// among them, plus one circle query per frame.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/timing/Tweens.h"

using namespace engine;

namespace {
// Does a single addition per update, so the load comes from the number of components updated and
// not from their work.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += engine().time().deltaTime; }
};

// Sweeps x and y between -20 and 20 at different rates, so its path keeps crossing the grid of
// objects and the query meets changing neighbours. DoNotOptimize keeps the unused query result
// from being optimised away.
struct Walker : Component {
    float t = 0;
    void Update() override {
        t += engine().time().deltaTime;
        transform().SetPosition({std::sin(t) * 20, std::cos(t * 0.7f) * 20, 0});
        benchmark::DoNotOptimize(Physics::OverlapCircleAll(transform().position().xy(), 1.5f, Layers::Mask("Fruit")));
    }
};

void BM_EngineTick(benchmark::State& state) {
    Engine e(1);
    for (int i = 0; i < 2000; ++i) {
        auto* o = e.CreateObject(std::string("o").append(std::to_string(i)));
        // Fills a grid 50 wide and 40 high. Object 123 is in column 23 and row 2, at x -2 and y
        // -18.
        o->transform().SetPosition({float(i % 50) - 25, float(i / 50) - 20, 0});
        auto* s = o->AddComponent<Spinner>();
        // Endless loops keep all 500 tweens running however many frames are measured.
        if (i < 500) Tweens::LocalMoveY(o->transform(), 1.6f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
        // The first timer is due after 1000 seconds, about 60,000 frames at this step, so the
        // timers are carried as pending.
        if (i < 500) s->InvokeRepeating("Tick", 1000.0f + i, 1.0f, [] {});
        if (i < 300) {
            // The layer Walker's query asks for; these 300 fill the six lowest rows, y -20 to -15.
            o->SetLayer("Fruit");
            o->AddComponent<BoxCollider>()->SetTrigger(true);
        }
    }
    auto* player = e.CreateObject("player");
    player->AddComponent<RigidBody>();
    player->AddComponent<CircleCollider>()->SetTrigger(true);
    player->AddComponent<Walker>();
    // One frame outside the timing, so first-frame work is not measured.
    e.Tick(1 / 60.f);
    for (auto _ : state) e.Tick(1 / 60.f);
    state.counters["objects"] = static_cast<double>(e.ObjectCount());
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);
}  // namespace
