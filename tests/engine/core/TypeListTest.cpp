#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {
struct Marker {
    virtual ~Marker() = default;
    int tag = 0;
};
struct Plain : Component {};
// The queried type sits second among the bases, so its pointer differs from the component's.
struct Marked : Component, Marker {};
struct MarkedMore : Marked {};

// What the kept lists must answer: every live component of the type, scene by scene (the active
// one first), object by object as the scene lists them, in each object's component order.
template <class T>
std::vector<T*> Scan(Engine& e, bool includeInactive) {
    std::vector<T*> out;
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (auto& o : s->objects())
            if (!o->IsDestroyQueued() && (includeInactive || o->activeInHierarchy()))
                for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}
}  // namespace

TEST(TypeLists, KeptListsAnswerAsAFullScanThroughComingGoingMovingAndSwitching) {
    Engine e(7);
    Random rnd(11);
    std::vector<Handle<GameObject>> objects;
    // Asked before anything exists and again after each change, so the lists live through it all.
    auto check = [&](int step) {
        EXPECT_EQ(e.FindAll<Marker>(), Scan<Marker>(e, false)) << "step " << step;
        EXPECT_EQ(e.FindAll<Marker>(true), Scan<Marker>(e, true)) << "step " << step;
        EXPECT_EQ(e.FindAll<Marked>(), Scan<Marked>(e, false)) << "step " << step;
        EXPECT_EQ(e.FindAll<Component>(true), Scan<Component>(e, true)) << "step " << step;
    };
    check(-1);
    for (int step = 0; step < 600; ++step) {
        GameObject* pick = nullptr;
        if (!objects.empty()) pick = objects[rnd.Range(0, static_cast<int>(objects.size()))].Get();
        switch (rnd.Range(0, 9)) {
            case 0:
            case 1: {
                Transform* parent = pick && rnd.Range(0, 2) ? &pick->transform() : nullptr;
                GameObject* o = e.CreateObject("o", parent);
                o->AddComponent<Plain>();
                if (rnd.Range(0, 2)) o->AddComponent<Marked>();
                objects.emplace_back(o);
                break;
            }
            case 2:  // a component joins an old object, behind newer objects' ones in creation
                if (pick) rnd.Range(0, 2) ? (void)pick->AddComponent<MarkedMore>() : (void)pick->AddComponent<Plain>();
                break;
            case 3:
                if (pick) pick->SetActive(!pick->activeSelf());
                break;
            case 4:
                if (pick) e.Destroy(pick);
                break;
            case 5:
                if (pick && !pick->components().empty())
                    e.Destroy(pick->components()[rnd.Range(0, static_cast<int>(pick->components().size()))].get());
                break;
            case 6:
                if (pick && rnd.Range(0, 4) == 0) e.KeepAcrossLoads(pick);
                break;
            case 7:
                if (pick && rnd.Range(0, 3) == 0) e.DestroyImmediate(pick);
                break;
            default:
                e.Tick(1 / 60.f);
                break;
        }
        check(step);
    }
    e.RegisterScene("next", [](Engine& en) { en.CreateObject("fresh")->AddComponent<Marked>(); });
    e.LoadSceneNow("next");
    check(1000);
}
