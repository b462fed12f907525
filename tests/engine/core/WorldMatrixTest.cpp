/*
 * Checks that the world matrix a Transform caches equals one composed afresh from local values
 * after each kind of change in the hierarchy, and that its stamp changes only along with that
 * matrix. Each case gets a new Chain with warm caches, applies one change to it and compares the
 * transforms with Composed, then moves the root and compares the leaf again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
// The world map composed afresh from the local values, as the cache must reproduce it exactly.
Affine2 Composed(const Transform& t) {
    Affine2 local = Affine2::Trs(t.localPosition().xy(), t.localRotation(), t.localScale().xy());
    // The parent's map goes on the left, so a point passes through the local map first. With root
    // at (1, 2) and mid at (3, 0) below it, mid's origin lands at (4, 2).
    return t.parent() ? Composed(*t.parent()) * local : local;
}

bool Same(const Affine2& a, const Affine2& b) {
    // Exact equality, with no tolerance: the cache has to multiply in the same order as Composed,
    // since float products grouped differently can differ in the last bits.
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// root -> mid -> leaf, plus a separate root `other`, every matrix read once so all caches are warm.
struct Chain {
    // Members are initialized in declaration order, so the engine must come first and each parent
    // before its child.
    Engine engine;
    Transform& root = engine.CreateObject("root")->transform();
    Transform& mid = engine.CreateObject("mid", &root)->transform();
    Transform& leaf = engine.CreateObject("leaf", &mid)->transform();
    Transform& other = engine.CreateObject("other")->transform();
    Chain() {
        root.SetLocalPosition({1, 2, 0});
        mid.SetLocalPosition({3, 0, 0});
        mid.SetLocalRotation(30);
        leaf.SetLocalPosition({0, 1, 0});
        leaf.SetLocalScale({2, 1, 1});
        other.SetLocalPosition({-4, 4, 0});
        other.SetLocalRotation(-45);
        // Without this read a missed invalidation would go unnoticed, as the first read after the
        // change would compute the matrix anyway.
        for (Transform* t : {&root, &mid, &leaf, &other}) t->WorldMatrix();
    }
};
}  // namespace

TEST(WorldMatrix, FollowsEveryChangeAboveAndBelow) {
    struct Case {
        std::string change;
        std::function<void(Chain&)> apply;
    };
    const std::vector<Case> cases = {
        {"root moves",
         [](Chain& c) {
             c.root.SetLocalPosition({5, -1, 0});
         }},
        {"root turns", [](Chain& c) { c.root.SetLocalRotation(90); }},
        {"root scales",
         [](Chain& c) {
             c.root.SetLocalScale({-1, 3, 1});
         }},
        {"root's euler angles",
         [](Chain& c) {
             c.root.SetLocalEulerAngles({0, 0, 12});
         }},
        {"mid set in world space",
         [](Chain& c) {
             // Given in world space, so the local position has to be derived from root's matrix;
             // Composed then starts from that derived value.
             c.mid.SetPosition({7, 7, 0});
         }},
        {"mid turned in world space", [](Chain& c) { c.mid.SetRotation(200); }},
        {"mid moves under other, keeping its place", [](Chain& c) { c.mid.SetParent(&c.other); }},
        {"mid moves under other, keeping its local values", [](Chain& c) { c.mid.SetParent(&c.other, false); }},
        {"mid becomes a root", [](Chain& c) { c.mid.SetParent(nullptr); }},
        {"other, a root, goes under leaf", [](Chain& c) { c.other.SetParent(&c.leaf, false); }},
        // The new parent has a stale matrix while the child's is fresh.
        {"leaf under a just-moved other",
         [](Chain& c) {
             c.other.SetLocalPosition({9, 9, 0});
             c.leaf.SetParent(&c.other, false);
         }},
        {"mid's object destroyed, leaf moved out first",
         [](Chain& c) {
             // Moved out first so that leaf outlives mid and can still be compared.
             c.leaf.SetParent(&c.root);
             c.engine.DestroyImmediate(&c.mid.gameObject());
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        Chain c;
        k.apply(c);
        for (Transform* t : {&c.root, &c.leaf, &c.other})
            EXPECT_TRUE(Same(t->WorldMatrix(), Composed(*t))) << t->gameObject().name();
        // After the case that destroys mid, c.mid refers to a dead object. The case is recognized
        // by the word "destroyed" in its text, so that word has to stay there.
        if (k.change.find("destroyed") == std::string::npos) {
            EXPECT_TRUE(Same(c.mid.WorldMatrix(), Composed(c.mid)));
        }
        // Once more: a second change after the first was read.
        c.root.SetLocalPosition({-2, 0, 0});
        EXPECT_TRUE(Same(c.leaf.WorldMatrix(), Composed(c.leaf)));
    }
}

TEST(WorldMatrix, StampMovesOnlyWhenTheWorldMapIsRecomputed) {
    Chain c;
    unsigned long leaf = c.leaf.worldStamp(), other = c.other.worldStamp();
    EXPECT_EQ(c.leaf.worldStamp(), leaf) << "nothing changed";
    c.root.SetLocalRotation(10);
    // No WorldMatrix call comes between the change and this one, so worldStamp itself has to
    // notice that the matrix is stale.
    EXPECT_NE(c.leaf.worldStamp(), leaf) << "a grandparent turned";
    EXPECT_EQ(c.other.worldStamp(), other) << "an unrelated root";
}
