/*
 * Tests the small popups that rise, fade and destroy themselves, the texts they show, and the
 * marker that pulses without end. Most popups are spawned from the registered templates and hung
 * on an anchor, as in play. Since a popup frees itself, the tests watch it through handles and
 * through a spy component that notes its last state. The last test reads the renderer's draw
 * records to check where the text lands on screen and how wide it is.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/timing/Tweens.h"
#include "game/ui/MotionGame.h"
#include "game/ui/PopupTemplates.h"
#include "tests/support/TestWorld.h"

using namespace game;
using engine::Vec3;

namespace {
// Records what a popup looked like when it was destroyed: its text is still whole at that moment,
// because children go first and are freed only afterwards.
struct DeathSpy : engine::Component {
    engine::Handle<engine::Text> text;
    // The values are shared so that they can be read after the spy itself is gone. -1 stays if the
    // text was never seen at destruction.
    std::shared_ptr<float> alphaAtDeath = std::make_shared<float>(-1);
    std::shared_ptr<float> yAtDeath = std::make_shared<float>(0);
    void OnDestroy() override {
        if (auto* t = text.Get()) *alphaAtDeath = t->color.a;
        *yAtDeath = transform().position().y;
    }
};

class MotionGameTest : public ::testing::Test {
  protected:
    MotionGameTest() {
        localization = std::make_shared<engine::Localization>();
        EXPECT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
        w.engine.SetService<engine::Localization>(localization);
        PopupTemplates::Register(w.engine);
        // The anchor is away from the origin, so mixing up local and world positions would show in
        // the heights below.
        anchor = w.engine.CreateObject("TextAnchor");
        anchor->transform().SetPosition({4, 1, 0});
    }
    // Spawned as the owners do: at a point in the world, then attached to the player's text anchor.
    MotionGame* Spawn(const char* path, Vec3 at) {
        engine::GameObject* o = w.engine.Instantiate(path, at);
        EXPECT_NE(o, nullptr) << path;
        // The second argument keeps the world position: a popup spawned at y 1.3 stays there
        // instead of being shifted by the anchor's offset.
        o->transform().SetParent(&anchor->transform(), true);
        return o->GetComponent<MotionGame>();
    }
    testing_world::TestWorld w;
    std::shared_ptr<engine::Localization> localization;
    engine::GameObject* anchor = nullptr;
};
}  // namespace

TEST_F(MotionGameTest, FlyAndFly2RiseFadeAndDestroyThemselves) {
    struct Case {
        const char* name;
        void (MotionGame::*motion)();
        // At 60 frames a second, Fly rises for 1 s and Fly2 for 1.5 s.
        int framesAlive;  // whole frames of the rise
        float alphaAtDeathMin, alphaAtDeathMax;
    };
    // Fly's fade (0.5 s after 0.5 s) ends with the rise; Fly2's (1.2 s after 0.5 s) outlasts it.
    for (const Case& c :
         {Case{"Fly", &MotionGame::Fly, 60, 0.299f, 0.302f}, Case{"Fly2", &MotionGame::Fly2, 90, 0.31f, 0.5f}}) {
        SCOPED_TRACE(c.name);
        MotionGame* m = Spawn(PopupTemplates::kTextPrice, {4.2f, 1.3f, 0});
        auto* spy = m->gameObject().AddComponent<DeathSpy>();
        spy->text = m->text;
        // These copies and the handles are taken before the motion starts, because m points to a
        // destroyed component once the popup ends.
        auto alpha = spy->alphaAtDeath;
        auto y = spy->yAtDeath;
        engine::Handle<engine::GameObject> popup(&m->gameObject());
        engine::Handle<engine::Text> text = m->text;
        (m->*c.motion)();

        w.RunSeconds(0.45);
        ASSERT_TRUE(text);
        EXPECT_FLOAT_EQ(text->color.a, 1);  // the fade waits 0.5 s
        // 0.45 s is 27 frames of a steady 3 unit rise: Fly is at 1.3 + 1.35 = 2.65, Fly2 at 1.3 +
        // 0.9 = 2.2.
        EXPECT_NEAR(popup->transform().position().y, 1.3f + 3 * 27.0f / c.framesAlive, 1e-3);

        // This stops two frames before the end, with the popup still alive. The three frames after
        // it go one past the end, which allows for a frame of rounding.
        w.RunFrames(c.framesAlive - 27 - 2);
        ASSERT_TRUE(popup);
        EXPECT_GT(text->color.a, c.alphaAtDeathMin);
        w.RunFrames(3);
        EXPECT_FALSE(popup);
        EXPECT_GE(*alpha, c.alphaAtDeathMin);
        // Fly has finished fading, so its range is narrow. Fly2 is cut off after 1.0 s of its 1.2
        // s fade, so its range is wider.
        EXPECT_LE(*alpha, c.alphaAtDeathMax);
        EXPECT_NEAR(*y, 4.3f, 1e-3);
    }
}

TEST_F(MotionGameTest, PopupWithoutTextStillRisesAndIsDestroyed) {
    engine::GameObject* o = w.engine.CreateObject("Bare", &anchor->transform());
    auto* m = o->AddComponent<MotionGame>();
    // Both setters must do nothing when there is no text to write to.
    m->SetText(16);
    m->SetTextUnlock(3);
    engine::Handle<engine::GameObject> popup(o);
    m->Fly();
    w.RunFrames(59);
    ASSERT_TRUE(popup);
    // The popup starts at the anchor's height of 1, so after 59 of 60 frames it is at 3.95.
    EXPECT_NEAR(o->transform().position().y, 1 + 3 * 59 / 60.0f, 1e-3);
    w.RunFrames(2);
    EXPECT_FALSE(popup);
}

TEST_F(MotionGameTest, CoinPopupsShowThePriceTheSellerGives) {
    // A sale of 100 coins: six popups of 100 / 6.
    std::vector<MotionGame*> popups;
    for (int i = 0; i < 6; ++i) {
        popups.push_back(Spawn(PopupTemplates::kTextPrice, {4, 1, 0}));
        // Integer division gives 16, which is why the popups read "+16".
        popups.back()->SetText(100 / 6);
    }
    auto* bonus = Spawn(PopupTemplates::kTextPriceI, {4, 1, 0});
    bonus->SetText(0);
    for (auto* m : popups) EXPECT_EQ(m->text->text, "+16");
    // Zero is still shown, with its plus sign.
    EXPECT_EQ(bonus->text->text, "+0");
}

TEST_F(MotionGameTest, NoticesShowTheirTermsAndTheUnlockLevel) {
    struct Case {
        const char* path;
        std::string english;
    };
    for (const Case& c :
         {Case{PopupTemplates::kTextFull, "Full!"}, Case{PopupTemplates::kTextNeedUpgrade, "Upgrade your blades!"},
          Case{PopupTemplates::kTextCompleteQuest, "Finish the quests first!"}})
        EXPECT_EQ(Spawn(c.path, {})->text->text, c.english) << c.path;

    MotionGame* unlock = Spawn(PopupTemplates::kTextUnlockFeature, {});
    // This template has no text of its own until the level is set.
    EXPECT_EQ(unlock->text->text, "");
    unlock->SetTextUnlock(5);
    EXPECT_EQ(unlock->text->text, "Unlocks at stage 5");
    ASSERT_TRUE(localization->SetLanguage("Chinese"));
    // The sentence is put together when the setter is called, so the new language shows only after
    // this second call.
    unlock->SetTextUnlock(12);
    EXPECT_EQ(unlock->text->text, "第12关解锁");

    // A notice spawned while another language is on shows that language.
    EXPECT_EQ(Spawn(PopupTemplates::kTextFull, {})->text->text, "满了！");
}

TEST_F(MotionGameTest, PulsingMarkerNeverEnds) {
    engine::GameObject* o = w.engine.CreateObject("Marker");
    auto* m = o->AddComponent<MotionGame>();
    m->type = MotionGame::kTypePulse;
    auto* plain = w.engine.CreateObject("Plain")->AddComponent<MotionGame>();
    // The pulse begins on the first frame, so that frame is run before the seconds are counted.
    w.RunFrames(1);  // started
    w.RunSeconds(1);
    EXPECT_NEAR(o->transform().localScale().x, 1.2f, 0.01f);
    w.RunSeconds(1);
    EXPECT_NEAR(o->transform().localScale().x, 1.0f, 0.01f);
    w.RunSeconds(60.5);
    // The scale goes from 1 to 1.2 and back in 2 s. After 62.5 s that is 31 whole rounds and half
    // a second, halfway up at 1.1.
    EXPECT_NEAR(o->transform().localScale().x, 1.1f, 0.01f);
    EXPECT_FALSE(o->IsDestroyQueued());
    EXPECT_FLOAT_EQ(plain->transform().localScale().x, 1);
}

TEST_F(MotionGameTest, PopupTextFloatsOverItsWorldPointAndScalesWithIt) {
    auto* render = engine::RenderSystem::Install(w.engine);
    // The cast is unchecked and relies on the test world drawing with the null renderer.
    auto* null = static_cast<engine::NullRenderer*>(&render->renderer());
    null->SetSize(540, 960);
    w.engine.screen().width = 540;
    w.engine.screen().height = 960;
    engine::GameObject* cam = w.engine.CreateObject("Camera");
    cam->AddComponent<engine::Camera>();  // 48 pixels a unit, world (0, 0) at the centre

    MotionGame* m = Spawn(PopupTemplates::kTextPrice, {2, 3, 0});
    m->SetText(16);
    // Finds the record drawn for the "+16" text, returns its centre in pixels and passes its width
    // back through the pointer.
    auto labelCentre = [&](float* width) {
        engine::Vec2 c{-1, -1};
        int count = 0;
        for (auto& r : null->records())
            if (r.kind == engine::DrawRecord::Kind::Surface && r.image == "+16") {
                c = {r.x + r.w / 2, r.y + r.h / 2};
                *width = r.w;
                ++count;
            }
        EXPECT_EQ(count, 1);  // one picture, the rim baked in
        return c;
    };
    float width = 0;
    w.RunFrames(1);
    engine::Vec2 at = labelCentre(&width);
    EXPECT_NEAR(at.x, 270 + 2 * 48, 0.5f);
    // Screen y grows downwards, so a point 3 units up is 144 pixels above the middle row: 480 -
    // 144 = 336.
    EXPECT_NEAR(at.y, 480 - 3 * 48, 0.5f);

    cam->transform().SetPosition({1, 0, -10});
    m->transform().SetLocalScale({1.5f, 1.5f, 1});
    float scaledWidth = 0;
    w.RunFrames(1);
    at = labelCentre(&scaledWidth);
    // With the camera moved 1 unit to the right, the popup at x 2 is only 1 unit from the centre,
    // at pixel 318.
    EXPECT_NEAR(at.x, 270 + 1 * 48, 0.5f);
    EXPECT_NEAR(scaledWidth, width * 1.5f, 0.5f);
    // Zooming the camera out shrinks the text with the world.
    cam->GetComponent<engine::Camera>()->orthographicSize = 20;
    w.RunFrames(1);
    labelCentre(&scaledWidth);
    // The view was 20 units high (960 / 48) and is now 40, so each unit takes half as many pixels.
    // With the popup's own scale that gives 1.5 * 0.5 = 0.75 of the first width.
    EXPECT_NEAR(scaledWidth, width * 0.75f, 0.5f);
}
