/*
 * Plays the showcase scene as a user would, with an injected arrow key and a button click, and
 * reads the result from the farmer's position, animation and skeleton path. The texts, input and
 * render systems are set up before the scene loads.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "game/tools/ShowcaseScene.h"
#include "tests/support/TestWorld.h"

TEST(Showcase, TheFarmerWalksUnderTheKeysAndTheButtonsWork) {
    testing_world::TestWorld w;
    auto texts = std::make_shared<engine::Localization>();
    ASSERT_TRUE(texts->Load(engine::AssetPaths::Resolve("i18n")));
    w.engine.SetService<engine::Localization>(texts);
    auto* input = engine::InputSystem::Install(w.engine);
    engine::RenderSystem::Install(w.engine);
    game::ShowcaseScene::Register(w.engine);
    w.engine.LoadSceneNow(game::ShowcaseScene::kName);
    w.RunFrames(2);

    auto* farmer = w.engine.activeScene().Find("Farmer");
    ASSERT_NE(farmer, nullptr);
    auto* figure = farmer->GetComponent<engine::SkeletonAnimation>();
    EXPECT_EQ(figure->CurrentAnimationName(), "Idle");
    input->InjectKey(engine::Key::Left, true);
    w.RunSeconds(1);
    // One second of holding the key brings the farmer to about x = -4; the margin of 0.2 allows
    // for frame steps.
    EXPECT_NEAR(farmer->transform().position().x, -4, 0.2);
    EXPECT_EQ(figure->CurrentAnimationName(), "Move");
    EXPECT_TRUE(figure->flipX());
    input->InjectKey(engine::Key::Left, false);
    // The release is seen only when frames run, so the animation is read after them.
    w.RunFrames(2);
    EXPECT_EQ(figure->CurrentAnimationName(), "Idle");

    // Every language has its line, in its own words.
    auto* panel = w.engine.activeScene().Find("th");
    ASSERT_NE(panel, nullptr);
    // Thai script in the text shows the panel did not fall back to another language.
    EXPECT_NE(panel->GetComponent<engine::Text>()->text.find("แตะ"), std::string::npos);

    w.engine.activeScene().Find("Skin")->GetComponent<engine::Button>()->Click();
    // The click changes the skeleton on the same component, so the pointer taken at the start
    // still serves.
    EXPECT_EQ(figure->resourcePath(), "SkeletonFarmer/Human_1");
}
