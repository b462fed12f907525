/*
 * Checks that a feature's sprite and caption stay faded until the player's key stage reaches the
 * stage the feature opens at. The name decides where that stage comes from: the DataGame tables
 * for the factory and the shop, the component's own level for another name. The cases run in turn,
 * each in a fresh world with one locked object.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/economy/UnlockFollowLevel.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
struct LockCase {
    std::string name;
    int sceneLevel;
    int keyStage;
    bool locked;
};

TEST(UnlockFollowLevel, FadedUntilTheStageItsFeatureOpensAt) {
    DataGame::_levelUnlockFactory = 3;
    DataGame::_levelUnlockShop = 1;
    // Factory and shop rows carry a scene level that differs from the table's, to prove it is
    // ignored: the factory with scene level 9 opens at stage 3. The well has no table entry here
    // and uses its own 4. Reaching the stage exactly is enough to open.
    const LockCase cases[] = {
        {"factory", 0, 0, true}, {"factory", 0, 2, true}, {"factory", 9, 3, false}, {"factory", 0, 5, false},
        {"shop", 7, 0, true},    {"shop", 7, 1, false},   {"well", 4, 3, true},     {"well", 4, 4, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.keyStage));
        testing_world::TestWorld w;
        // Set before the frame below, in which the lock compares it with the opening stage.
        GameManager::key_stage = c.keyStage;
        UnlockFollowLevel* lock = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        engine::Text* caption = nullptr;
        {
            engine::Engine::BuildScope scope(w.engine);
            auto* o = w.engine.CreateObject("Feature");
            sprite = o->AddComponent<engine::SpriteRenderer>();
            caption = w.engine.CreateObject("Caption")->AddComponent<engine::Text>();
            lock = o->AddComponent<UnlockFollowLevel>();
            lock->name = c.name;
            lock->levelUnlock = c.sceneLevel;
            lock->spriteAll = {sprite};
            lock->textName = caption;
        }
        w.RunFrames(1);
        // Fading changes alpha alone; the red channel is checked to stay at 1.
        float alpha = c.locked ? 0.7f : 1.0f;
        EXPECT_FLOAT_EQ(sprite->color.a, alpha);
        EXPECT_FLOAT_EQ(caption->color.a, alpha);
        EXPECT_FLOAT_EQ(sprite->color.r, 1);
        EXPECT_EQ(lock->IsLocked(), c.locked);
    }
    // There is no fixture to empty the static tables, so the test does it itself once the last
    // world is gone.
    DataGame::ClearTables();
}
}  // namespace
