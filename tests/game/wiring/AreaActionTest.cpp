// An area's action is handed the scene's context when the player touches the area, and acts on the
// parts the context holds at that moment: nothing is copied into the player when the scene is wired.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/delivery/SystemDelivery.h"
#include "game/factory/SystemFactory.h"
#include "game/player/PlayerController.h"
#include "game/shop/SystemShop.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {

// A feature of the tests alone: its action notes what it was handed.
struct Probe {
    static constexpr const char* kTag = "WiringProbe";
    static inline int touches = 0;
    static inline GameplayContext* context = nullptr;
    static inline engine::GameObject* area = nullptr;
    static inline PlayerController* player = nullptr;

    static void Register() {
        static const bool registered = [] {
            Feature f;
            f.name = "probe";
            f.areas = {{kTag, [](GameplayContext& c, engine::GameObject& a) {
                            ++touches;
                            context = &c;
                            area = &a;
                            player = c.player.Get();
                        }}};
            Features::Add(std::move(f));
            return true;
        }();
        (void)registered;
        touches = 0;
        context = nullptr;
        area = nullptr;
        player = nullptr;
    }
};

class AreaActionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Probe::Register();
        testing_world::LoadGameplayAt(w, 1);
        context = GameplayContext::Current();
        ASSERT_NE(context, nullptr);
        player = context->player.Get();
        ASSERT_NE(player, nullptr);
    }

    // A trigger area of this tag, away from the player.
    engine::GameObject* Area(const std::string& tag) {
        engine::GameObject* o = w.engine.CreateObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition(player->transform().position() + engine::Vec3{40, 40, 0});
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2});
        box->SetTrigger(true);
        return o;
    }
    // The map's trigger area of this tag.
    engine::GameObject* MapArea(const std::string& tag) {
        for (auto* box : w.engine.FindAll<engine::BoxCollider>())
            if (box->isTrigger() && box->gameObject().tag() == tag) return &box->gameObject();
        return nullptr;
    }
    // The player's contact with the area, as the physics reports it.
    void Touch(engine::GameObject& area) { player->OnTriggerEnter(*area.GetComponent<engine::BoxCollider>()); }

    testing_world::TestWorld w;
    GameplayContext* context = nullptr;
    PlayerController* player = nullptr;
};

TEST_F(AreaActionTest, ARegisteredTagIsHandedTheScenesContextAndTheArea) {
    engine::GameObject* probe = Area(Probe::kTag);
    Touch(*probe);
    EXPECT_EQ(Probe::touches, 1);
    EXPECT_EQ(Probe::context, context);
    EXPECT_EQ(Probe::area, probe);
    EXPECT_EQ(Probe::player, player);
    // A tag nobody registered reaches no action.
    Touch(*Area("NoSuchArea"));
    EXPECT_EQ(Probe::touches, 1);
}

TEST_F(AreaActionTest, WithoutAContextNoActionRuns) {
    engine::GameObject* probe = Area(Probe::kTag);
    w.engine.Destroy(&context->gameObject());
    w.RunFrames(1);
    ASSERT_EQ(GameplayContext::Current(), nullptr);
    Touch(*probe);
    EXPECT_EQ(Probe::touches, 0);
}

struct ScreenCase {
    const char* tag;
    const char* path;
};

TEST_F(AreaActionTest, TheFeaturesAreasOpenTheirPanelsOnTheScreenTheContextHoldsAtTheTouch) {
    // Every feature open, no farmer hired: each area opens its panel.
    GameManager::key_stage = 100;
    GameManager::deliverySell = GameManager::deliveryQuest = 0;
    // Put in after the scene was wired: an area that kept a copy would still ask the real screen.
    auto* screen = testing_world::FakeScreen::Make(w.engine);
    context->screen = screen;
    const ScreenCase cases[] = {{"Factory", SystemFactory::kPath},
                                {"Shop", SystemShop::kPath},
                                {"Upgrade", SystemUpgrade::kPath},
                                {"ShopFarmer", SystemDelivery::kPath},
                                {"QuestFarmer", SystemDelivery::kPath}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::GameObject* area = MapArea(c.tag);
        ASSERT_NE(area, nullptr);
        int before = screen->Opens(c.path);
        Touch(*area);
        EXPECT_EQ(screen->Opens(c.path), before + 1);
    }
    std::vector<int> farmers;
    for (SystemDelivery* d : screen->Made<SystemDelivery>()) farmers.push_back(d->idDelivery);
    EXPECT_EQ(farmers, (std::vector<int>{0, 1}));
    // A hire from the panel hands over to the farmer the player stands at.
    EXPECT_EQ(player->col.Get(), MapArea("QuestFarmer"));
}

}  // namespace
