/*
 * Draws a patch of the play field with sale popups over it and checks, by counting pixels, that
 * the coins show up gold with a dark rim. The fixture's constructor loads the texts, installs the
 * render system and lays out the scenery around an anchor over the farmer's head. The test hangs
 * popups on that anchor, lets them fly for some frames, then swaps in an offscreen renderer and
 * reads the drawn frame back. At the end it also saves a screenshot and puts the former renderer
 * back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "game/ui/MotionGame.h"
#include "game/ui/PopupTemplates.h"
#include "tests/support/TestWorld.h"

using namespace game;
using engine::Vec3;

namespace {
// A patch of the play field at phone size: grass, a field, the sell shop, the farmer, and the
// popups of a sale over the farmer's head.
class PopupLook : public ::testing::Test {
  protected:
    static constexpr int kWidth = 1080, kHeight = 1920;  // 96 pixels a unit, world (0, 0) at the centre

    PopupLook() : text(localization.get()) {
        EXPECT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
        w.engine.SetService<engine::Localization>(localization);
        w.engine.screen() = {kWidth, kHeight};
        engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&text);
        PopupTemplates::Register(w.engine);
        w.engine.CreateObject("Camera")->AddComponent<engine::Camera>();
        for (int x = -3; x <= 3; ++x)
            for (int y = -5; y <= 5; ++y) Sprite("art/ground/grass_tile.svg", {x * 2.0f, y * 2.0f}, {2, 2}, -10);
        Sprite("art/ground/field_soil_patch.svg", {-2.5f, -4}, {4, 4}, -5);
        // Two columns by i % 2 and two rows by i / 2: i = 3 lands at (-1.4, -3).
        for (int i = 0; i < 4; ++i)
            Sprite("art/crops/wheat.svg", {-3.6f + (i % 2) * 2.2f, -5 + (i / 2) * 2.0f}, {1.2f, 1.2f}, 0);
        Sprite("art/buildings/sell_shop.svg", {2.5f, 5}, {4, 4}, 0);
        Sprite("art/people/skins/skin_0_torso.svg", {0, -0.5f}, {0.9f, 1}, 1);
        Sprite("art/people/skins/skin_0_head.svg", {0, 0.4f}, {0.9f, 0.9f}, 2);
        Sprite("art/people/skins/skin_0_hat.svg", {0, 0.85f}, {1, 0.6f}, 3);
        anchor = w.engine.CreateObject("TextAnchor");
        anchor->transform().SetPosition({0, 1.2f, 0});
    }
    void Sprite(const std::string& image, Vec3 at, engine::Vec2 size, int order) {
        engine::GameObject* o = w.engine.CreateObject(image);
        o->transform().SetPosition(at);
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->sprite = {image, size};
        s->sortingOrder = order;
    }
    MotionGame* Spawn(const char* path, Vec3 at) {
        engine::GameObject* o = w.engine.Instantiate(path, at);
        o->transform().SetParent(&anchor->transform(), true);
        return o->GetComponent<MotionGame>();
    }
    // Pixels of a colour family inside a box of the frame.
    static int Count(const engine::OffscreenRenderer& r, int x0, int y0, int x1, int y1, bool (*is)(std::uint32_t)) {
        // The box leaves out x1 and y1, so 340..740 by 560..800 covers 400 x 240 pixels. The shift
        // drops the lowest byte, which leaves the tests a plain 0xRRGGBB value.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += is(r.PixelAt(x, y) >> 8);
        return n;
    }
    // Strong red, fairly strong green and little blue: 0xffc020 passes, while white fails on its
    // blue part.
    static bool Gold(std::uint32_t rgb) {
        return (rgb >> 16) > 0xe0 && ((rgb >> 8) & 0xff) > 0xa0 && (rgb & 0xff) < 0x70;
    }
    // Blue is left free; dark means low red and low green, so a mid green such as 0x308030 does
    // not count as rim.
    static bool Rim(std::uint32_t rgb) { return (rgb >> 16) < 0x60 && ((rgb >> 8) & 0xff) < 0x40; }

    testing_world::TestWorld w;
    // Must stay above `text`, which is built from this pointer; in the other order it would read a
    // pointer not yet set.
    std::shared_ptr<engine::Localization> localization = std::make_shared<engine::Localization>();
    engine::LocalizedTextRasterizer text;
    engine::GameObject* anchor = nullptr;
};
}  // namespace

TEST_F(PopupLook, CoinPopupsReadGoldWithADarkRimOverTheGrass) {
    // The six popups of a 100-coin sale at the seeded offsets, caught part-way up; a full notice.
    for (int i = 0; i < 6; ++i) {
        auto& rnd = w.engine.random();
        // Values in braces are evaluated from left to right, so x takes the first random number
        // and y the second, and the layout stays the same for a given seed.
        MotionGame* m = Spawn(PopupTemplates::kTextPrice, {rnd.Range(-0.4f, 0.4f), 1.2f + rnd.Range(-0.4f, 0.4f), 0});
        // Integer division: each popup shows 16.
        m->SetText(100 / 6);
        m->Fly();
        // The popups start six frames apart. With the 8 frames run below, the first has flown 44
        // frames and the last 14 when the picture is drawn.
        w.RunFrames(6);
    }
    MotionGame* full = Spawn(PopupTemplates::kTextFull, {0.3f, 0.9f, 0});
    full->Fly();
    MotionGame* unlock = Spawn(PopupTemplates::kTextUnlockFeature, {2.5f, 2.6f, 0});
    unlock->SetTextUnlock(3);
    unlock->Fly2();
    w.RunFrames(8);

    auto off = engine::OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_TRUE(off);
    // Taken before `off` is moved into the render system, since the pixels are read through it
    // afterwards.
    engine::OffscreenRenderer* frame = off.get();
    auto* render = w.engine.GetSystem<engine::RenderSystem>();
    auto previous = render->SetRenderer(std::move(off));
    render->DrawFrame(w.engine, false);

    // The coins float a unit or two over the farmer's head (screen y 960 - 96 * 2..4).
    EXPECT_GT(Count(*frame, 340, 560, 740, 800, Gold), 2000);
    // The box reaches 200 pixels, about 2.1 units, to each side of the centre and from about 1.7
    // to 4.2 units above it.
    EXPECT_GT(Count(*frame, 340, 560, 740, 800, Rim), 1500);
    // Nothing gold on the bare grass beside them.
    EXPECT_EQ(Count(*frame, 40, 600, 240, 900, Gold), 0);

    // An unset and an empty TMPDIR both fall back to /tmp.
    const char* dir = std::getenv("TMPDIR");
    std::filesystem::path shot = std::filesystem::path(dir && *dir ? dir : "/tmp") / "orchardine_popups.png";
    EXPECT_TRUE(engine::SaveScreenshot(w.engine, shot.string(), kWidth, kHeight));
    // This takes the offscreen renderer out of use, so `frame` must not be read after this line.
    render->SetRenderer(std::move(previous));
}
