/*
 * Runs the desktop advert service with the shipped house cards and checks what a player would see
 * of them. Show loads an advert, waits and puts it up; the tests then advance time and read the
 * "Advert" object in the persistent scene through Texts, Child and Close. Draw renders a frame
 * offscreen, and Colours counts the distinct shades in a part of it to tell real art from a flat
 * box. The last test reads the settings file itself and checks that the images and terms gathered
 * from it can be found.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/DesktopAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using engine::AdFormat;
using engine::DesktopAdvertService;

namespace {

// One id serves the interstitials, the rewarded advert and the banner here; the call that takes it
// decides the format.
const std::string kUnit = "0123456789abcdef";

// Walks depth first, a parent's text before its children's. An inactive object cuts off its whole
// subtree, so hidden text is never reported.
void CollectTexts(const engine::GameObject& o, std::vector<std::string>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* t = o.GetComponent<engine::Text>()) out.push_back(t->text);
    for (engine::Transform* child : o.transform().children()) CollectTexts(child->gameObject(), out);
}

// Looks at direct children only and returns the first match. A null parent gives null, so the
// result of a Find can be passed straight in.
engine::GameObject* Child(engine::GameObject* o, const std::string& name) {
    if (!o) return nullptr;
    for (engine::Transform* child : o->transform().children())
        if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
}

// The desktop adverts with the build's house cards, in English, drawn at phone size.
class HouseAdvertLook : public ::testing::Test {
  protected:
    static constexpr int kWidth = 540, kHeight = 960;

    HouseAdvertLook() : text(localization.get()) {
        EXPECT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
        // The tests compare whole English sentences, so the language is fixed here.
        localization->SetLanguage("English");
        w.engine.SetService<engine::Localization>(localization);
        w.engine.screen() = {kWidth, kHeight};
        engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&text);
        // The fixture puts nothing else into the scene but this flat background, so a variety of
        // colours in a frame comes from the advert.
        w.engine.CreateObject("Camera")->AddComponent<engine::Camera>()->backgroundColor = {0.4f, 0.8f, 0.3f, 1};
        engine::DesktopAdvertOptions options;
        options.house = engine::HouseAdverts::Load(engine::AssetPaths::Resolve("settings/house_adverts.json"));
        ads = DesktopAdvertService::Install(w.engine, options);
        ads->Initialise(std::string(86, 'k'));
    }
    void Show(AdFormat format) {
        format == AdFormat::Rewarded ? ads->LoadRewarded(kUnit) : ads->LoadInterstitial(kUnit);
        // Loading takes time; the advert has to be ready before it can be shown.
        w.RunSeconds(3.1);
        format == AdFormat::Rewarded ? ads->ShowRewarded(kUnit, "R_Bonus_Gem")
                                     : ads->ShowInterstitial(kUnit, "I_Gameplay");
        // One frame brings the overlay up to date before a test reads it.
        w.RunFrames(1);
    }
    // The frame as the player sees it; saved as a PNG when ORCHARDINE_LOOK_DIR names a folder.
    std::unique_ptr<engine::OffscreenRenderer> Draw(const std::string& name) {
        auto off = engine::OffscreenRenderer::Create(kWidth, kHeight);
        auto* render = w.engine.GetSystem<engine::RenderSystem>();
        // SetRenderer hands back the renderer it replaces, so ownership moves both ways: the
        // earlier one is kept here during the drawing and put back afterwards.
        auto previous = render->SetRenderer(std::move(off));
        render->DrawFrame(w.engine, false);
        std::unique_ptr<engine::Renderer> drawn = render->SetRenderer(std::move(previous));
        // The cast holds because the renderer coming back is the offscreen one put in above;
        // release() passes its ownership to the new pointer.
        std::unique_ptr<engine::OffscreenRenderer> frame(static_cast<engine::OffscreenRenderer*>(drawn.release()));
        if (const char* dir = std::getenv("ORCHARDINE_LOOK_DIR"))
            frame->SavePng(std::string(dir) + "/" + name + ".png");
        return frame;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        // With no advert up the list stays empty, so Has() is false for any text.
        if (auto* overlay = w.engine.persistentScene().Find("Advert")) CollectTexts(*overlay, out);
        return out;
    }
    bool Has(const std::string& text) {
        auto all = Texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Samples every second pixel each way; x1 and y1 are excluded. The shift drops the low 12
    // bits, so near-equal values count once: 0x12345678 and 0x12345FFF both become 0x12345. An
    // area of 300 by 320 pixels gives 150 * 160 = 24000 samples.
    static int Colours(const engine::OffscreenRenderer& r, int x0, int y0, int x1, int y1) {
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) seen.insert(r.PixelAt(x, y) >> 12);
        return static_cast<int>(seen.size());
    }
    // Relies on the close button being the overlay's last child; a child added after it would
    // break this lookup. The button is found even while inactive, which lets a test ask whether it
    // is shown yet. Returns null when no advert is up.
    engine::Button* Close() {
        auto* overlay = w.engine.persistentScene().Find("Advert");
        return overlay ? overlay->transform().children().back()->gameObject().GetComponent<engine::Button>() : nullptr;
    }

    testing_world::TestWorld w;
    std::shared_ptr<engine::Localization> localization = std::make_shared<engine::Localization>();
    // Built from localization's raw pointer, so it must stay declared below it: members are
    // initialised in declaration order.
    engine::LocalizedTextRasterizer text;
    std::shared_ptr<DesktopAdvertService> ads;
};

}  // namespace

TEST_F(HouseAdvertLook, AnInterstitialIsAHouseCardWithItsTitleAndARingThatGivesWayToTheCloseButton) {
    Show(AdFormat::Interstitial);
    ASSERT_TRUE(ads->IsShowing());
    // Cards are numbered from 0 and taken in turn, so the second advert below shows card 1.
    EXPECT_EQ(ads->ShownCard(), 0);
    EXPECT_TRUE(Has("Spin your blades and reap the whole field!"));
    EXPECT_TRUE(Has("Ad"));
    EXPECT_TRUE(Has("5"));  // the ring's seconds
    // The placement name is for the service and must not appear in any text the player sees.
    for (const auto& t : Texts()) EXPECT_EQ(t.find("I_Gameplay"), std::string::npos) << t;
    auto frame = Draw("interstitial");
    // The card's art: many colours where the beige box used to be.
    EXPECT_GT(Colours(*frame, 120, 200, 420, 520), 40);
    ASSERT_NE(Close(), nullptr);
    EXPECT_FALSE(Close()->gameObject().activeSelf());

    // The ring began at 5, so after 5 s the two change places: the button becomes active and the
    // ring inactive.
    w.RunSeconds(5);
    EXPECT_TRUE(Close()->gameObject().activeSelf());
    EXPECT_FALSE(Child(w.engine.persistentScene().Find("Advert"), "Ring")->activeSelf());
    Close()->Click();
    EXPECT_FALSE(ads->IsShowing());

    // The next advert shows the next card.
    Show(AdFormat::Interstitial);
    EXPECT_EQ(ads->ShownCard(), 1);
    EXPECT_TRUE(Has("Your factory works while you rest!"));
}

TEST_F(HouseAdvertLook, ARewardedCardCountsTheSecondsToItsRewardAndCanBeLeftAtAnyTime) {
    Show(AdFormat::Rewarded);
    EXPECT_TRUE(Has("Reward in 15 s"));
    EXPECT_TRUE(Close()->gameObject().activeSelf());
    Draw("rewarded");
    // With 10 of the 15 s gone the text reads 5. The further 5.1 s below passes the end by a small
    // margin.
    w.RunSeconds(10);
    EXPECT_TRUE(Has("Reward in 5 s"));
    w.RunSeconds(5.1);
    EXPECT_TRUE(Has("Reward earned!"));
    for (const auto& t : Texts()) EXPECT_EQ(t.find("R_Bonus_Gem"), std::string::npos) << t;
}

TEST_F(HouseAdvertLook, TheBannerIsAStripOfHouseArtWhoseHeightTheGameLeavesFree) {
    ads->CreateBanner(kUnit, engine::BannerPosition::BottomCenter);
    ads->ShowBanner(kUnit);
    w.RunFrames(1);
    EXPECT_EQ(w.engine.screen().bottomInset, 75);  // 150 canvas units at half scale
    EXPECT_EQ(ads->ShownBanner(), 0);
    auto frame = Draw("banner");
    // Samples rows 885 to 959, the strip itself, in its left 240 pixels.
    EXPECT_GT(Colours(*frame, 0, kHeight - 75, 240, kHeight), 30);
    // Just past 30 s, by which time the next banner must have taken over.
    w.RunSeconds(30.1);
    EXPECT_EQ(ads->ShownBanner(), 1);
    ads->HideBanner(kUnit);
    // No frame runs in between: hiding the banner gives the space back at once.
    EXPECT_EQ(w.engine.screen().bottomInset, 0);
}

// The names are gathered from the loaded settings, so a new banner is checked without a change
// here; a new card also needs the count of 4 updated.
TEST_F(HouseAdvertLook, EveryImageAndTermTheHouseAdvertsNameIsShipped) {
    auto house = engine::HouseAdverts::Load(engine::AssetPaths::Resolve("settings/house_adverts.json"));
    std::vector<std::string> images{house.ringImage, house.ringBackImage, house.closeImage, house.closeBackImage,
                                    house.badgeImage};
    std::vector<std::string> terms{house.badgeTerm, house.rewardInTerm, house.rewardEarnedTerm};
    for (const auto& list : {house.cards, house.banners})
        for (const auto& a : list) {
            images.push_back(a.image);
            terms.push_back(a.titleTerm);
        }
    EXPECT_EQ(house.cards.size(), 4u);
    // Relies on Resolve throwing for a file it cannot find.
    for (const auto& image : images) EXPECT_NO_THROW(engine::AssetPaths::Resolve(image)) << image;
    for (const auto& term : terms) EXPECT_NE(localization->Lookup("en", term), nullptr) << term;
}
