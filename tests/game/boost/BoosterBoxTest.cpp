/*
 * Follows a dropped box from landing to disappearance, with the farmer standing on it throughout.
 * The collider has no fixtures at first, so no touch can open the offer; once it gets them, the
 * offer opens by itself and must match the box in kind, id and object.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/boost/BoostTemplates.h"
#include "game/boost/SystemBooster.h"
#include "game/boost/SystemSkinBooster.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"
#include "tests/game/boost/BoostFixture.h"

using namespace game;
using boost_test::BoostScene;
using boost_test::GM;

TEST_F(BoostScene, ABoxCanBePickedUpOnlyAfterHalfASecondAndIsGoneAtFifteen) {
    struct Case {
        std::string path;
        bool skin;
    };
    for (const Case& c : {Case{BoostTemplates::BoxPath(2), false}, Case{BoostTemplates::SkinBoxPath(1), true}}) {
        SCOPED_TRACE(c.path);
        GM::key_stage = 1;
        Load();
        // Dropped right where the farmer stands.
        engine::Vec3 at = GameplayContext::CurrentPlayer()->transform().position();
        engine::GameObject* box = w.engine.Instantiate(c.path, at, 0);
        ASSERT_NE(box, nullptr);
        // The handle turns false when the box is destroyed, so it can be tested after the box has
        // gone, which the raw pointer cannot.
        engine::Handle<engine::GameObject> h(box);
        auto* collider = box->GetComponent<engine::BoxCollider>();
        w.RunSeconds(0.4);
        EXPECT_FALSE(collider->HasFixtures());
        EXPECT_EQ(w.engine.FindFirst<BoosterOffer>(), nullptr);
        w.RunSeconds(0.2);
        EXPECT_TRUE(collider->HasFixtures());
        BoosterOffer* offer = w.engine.FindFirst<BoosterOffer>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->idBooster, c.skin ? 1 : 2);
        // Both kinds of panel are found as BoosterOffer; the cast tells which one opened.
        EXPECT_EQ(dynamic_cast<SystemSkinBooster*>(offer) != nullptr, c.skin);
        EXPECT_EQ(offer->objectBooster.Get(), box);

        // Left where it lies, it goes 15 s after it came.
        offer->OnclickClose();
        // With the 0.6 s already run this reaches 14.6 s, just short of the limit; the next half
        // second passes it at 15.1 s.
        w.RunSeconds(14.0);
        EXPECT_TRUE(h);
        w.RunSeconds(0.5);
        EXPECT_FALSE(h);
    }
}
