/*
 * Checks how a skeleton turns bone, slot and skin settings into world transforms and a list of
 * images to draw. The fixture writes a rig into temporary assets; a test loads it, changes bones
 * or applies an animation at a chosen time, and compares the result with values worked out by
 * hand. World transforms are refreshed by UpdateWorldTransform, so a test that moves a bone and
 * then reads world positions calls it in between. The last test writes a small rig of its own to
 * follow one slot through names and skins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Skeleton.h"
#include "tests/engine/anim/AnimFixture.h"

using engine::Skeleton;
using engine::Vec2;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// GoogleTest builds a new fixture for each test, so the rig is written afresh and changes to one
// test's skeleton don't reach the next.
class SkeletonPose : public ::testing::Test {
  protected:
    void SetUp() override { assets.Write("Rig", anim_test::kTestRig); }
    anim_test::TempAssets assets;
};

TEST_F(SkeletonPose, WorldTransformsFollowTheParentChain) {
    Skeleton sk(assets.Load("Rig"));
    sk.FindBone("arm")->rotation = 90;
    sk.FindBone("arm")->scaleX = 2;
    sk.UpdateWorldTransform();
    ExpectNear(sk.FindBone("arm")->world.Translation(), {1, 0});
    // The hand sits 1 unit along the arm's x axis, stretched by the arm's scale and turned by 90.
    ExpectNear(sk.FindBone("hand")->world.Translation(), {1, 2});
    EXPECT_NEAR(sk.FindBone("hand")->world.RotationDeg(), 90, 1e-3f);

    // The skeleton's own position is added on top of the bone chain: (1, 2) moves by (10, 5) to
    // (11, 7).
    sk.x = 10;
    sk.y = 5;
    sk.UpdateWorldTransform();
    ExpectNear(sk.FindBone("hand")->world.Translation(), {11, 7});
}

TEST_F(SkeletonPose, ScaleXMinusOneMirrorsTheFigure) {
    Skeleton sk(assets.Load("Rig"));
    sk.FindBone("arm")->rotation = 30;
    sk.UpdateWorldTransform();
    // Kept by value before the flip, because the next UpdateWorldTransform overwrites the bone's
    // world transform. With the arm at 30 degrees the hand is near (1.866, 0.5), so the mirrored
    // one is expected near (-1.866, 0.5).
    Vec2 facingRight = sk.FindBone("hand")->world.Translation();
    sk.scaleX = -1;
    sk.UpdateWorldTransform();
    ExpectNear(sk.FindBone("hand")->world.Translation(), {-facingRight.x, facingRight.y});
    // A flip of one axis makes the determinant negative, which tells a mirrored figure from one
    // turned by 180 degrees.
    EXPECT_LT(sk.FindBone("hand")->world.Determinant(), 0);
}

TEST_F(SkeletonPose, DrawItemsPlaceImagesByPivotAndMultiplyColours) {
    Skeleton sk(assets.Load("Rig"));
    sk.FindBone("arm")->rotation = 90;
    sk.UpdateWorldTransform();
    sk.color = {0.5f, 1, 1, 1};
    auto items = sk.DrawItems();
    ASSERT_EQ(items.size(), 1u);  // the cap slot shows nothing in the setup pose
    EXPECT_EQ(items[0].image, "art/test/arm.svg");
    // Pivot at the image's left middle sits on the arm bone; the 2-unit image points up.
    ExpectNear(items[0].ImageToWorld(0, 0.5f), {1, 0});
    ExpectNear(items[0].ImageToWorld(1, 0.5f), {1, 2});
    // The corner lies half the image's height, 0.5, above the pivot; the quarter turn takes (0,
    // 0.5) to (-0.5, 0), and the bone at (1, 0) brings it to (0.5, 0).
    ExpectNear(items[0].Corners()[0], {0.5f, 0});  // top-left of the image
    EXPECT_FLOAT_EQ(items[0].color.r, 0.5f);

    sk.FindSlot("cap")->attachment = "cap";
    ASSERT_TRUE(sk.SetSkin("blue"));
    items = sk.DrawItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].image, "art/test/arm_blue.svg");
    EXPECT_FLOAT_EQ(items[0].width, 2);  // unlisted fields come from the default skin
    EXPECT_FLOAT_EQ(items[0].color.g, 0);
    EXPECT_EQ(items[1].image, "art/test/cap.svg");  // missing from "blue": the default skin's
    EXPECT_NEAR(items[1].color.a, 128 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(items[1].color.r, 0.5f);

    // A failed SetSkin reports false and leaves the earlier skin in place.
    EXPECT_FALSE(sk.SetSkin("no such skin"));
    EXPECT_EQ(sk.SkinName(), "blue");
    // Zero alpha on the whole skeleton leaves nothing to draw, so the list is empty rather than
    // full of invisible items.
    sk.color.a = 0;
    EXPECT_TRUE(sk.DrawItems().empty());
}

TEST_F(SkeletonPose, KeysInterpolateRelativeToTheSetupPose) {
    auto data = assets.Load("Rig");
    const engine::Animation* swing = data->FindAnimation("Swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->duration, 1);
    // Expected local values at one time. Position keys add to the setup pose, so x starts at the
    // arm's own 1 and reaches 3. Smoothstep is 3t^2 - 2t^3: at 0.25 it gives 0.1875 - 0.03125 =
    // 0.15625, hence a hand scale of 1 + 2 * 0.15625. Time 5 lies past the duration of 1 and holds
    // the last pose.
    struct Case {
        float time, rotation, x, y, handScaleX;
    };
    // Linear to 0.5, stepped from 0.5 to 1, smoothstep on the hand's scale.
    for (Case c : {Case{0, 0, 1, 0, 1}, Case{0.25f, 45, 1.5f, -1, 1 + 2 * 0.15625f}, Case{0.5f, 90, 2, -2, 2},
                   Case{0.9f, 90, 2.8f, -3.6f, 1 + 2 * 0.972f}, Case{1, 0, 3, -4, 3}, Case{5, 0, 3, -4, 3}}) {
        SCOPED_TRACE(c.time);
        // A new skeleton for each time, so that a pose left by the previous case can't hide a key
        // that was not applied.
        Skeleton sk(data);
        swing->Apply(sk, c.time);
        EXPECT_NEAR(sk.FindBone("arm")->rotation, c.rotation, 1e-3f);
        EXPECT_NEAR(sk.FindBone("arm")->x, c.x, 1e-4f);
        EXPECT_NEAR(sk.FindBone("arm")->y, c.y, 1e-4f);
        EXPECT_NEAR(sk.FindBone("hand")->scaleX, c.handScaleX, 1e-3f);
    }
}

TEST_F(SkeletonPose, SlotKeysSwitchAttachmentsAndColours) {
    auto data = assets.Load("Rig");
    const engine::Animation* wear = data->FindAnimation("Wear");
    // The grey level falls linearly as 1 - time, for example 0.7 at 0.3, while the attachment
    // switches on and off in steps between the sampled times.
    struct Case {
        float time;
        bool shown;
        float grey;
    };
    for (Case c : {Case{0.1f, false, 0.9f}, Case{0.3f, true, 0.7f}, Case{0.8f, false, 0.2f}}) {
        SCOPED_TRACE(c.time);
        Skeleton sk(data);
        wear->Apply(sk, c.time);
        EXPECT_EQ(sk.FindSlot("cap")->attachment.has_value(), c.shown);
        EXPECT_NEAR(sk.FindSlot("cap")->color.g, c.grey, 1e-4f);
    }
}

}  // namespace

TEST_F(SkeletonPose, SwitchingASlotBetweenNamesAndSkinsShowsWhatEachNameResolvesTo) {
    assets.Write("Hands", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "hand", "bone": "root", "attachment": "open"}],
      "skins": {
        "default": {"hand": {"open": {"image": "art/test/open.svg", "x": 1},
                             "fist": {"image": "art/test/fist.svg", "rotation": 90}}},
        "gloved": {"hand": {"fist": null}}
      }
    })");
    Skeleton sk(assets.Load("Hands"));
    struct Step {
        const char* skin;
        const char* name;
        const char* image;  // empty: nothing shown
        Vec2 centre;
    };
    // Back and forth, so that each name is seen again after another one.
    const Step steps[] = {
        {"default", "open", "art/test/open.svg", {1, 0}}, {"default", "fist", "art/test/fist.svg", {0, 0}},
        {"default", "open", "art/test/open.svg", {1, 0}}, {"gloved", "fist", "", {}},
        {"gloved", "open", "art/test/open.svg", {1, 0}},  {"default", "fist", "art/test/fist.svg", {0, 0}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.skin) + " " + s.name);
        ASSERT_TRUE(sk.SetSkin(s.skin));
        sk.Slots()[0].attachment = s.name;
        auto items = sk.DrawItems();
        // An explicit null in a skin hides the name instead of falling back to the default skin,
        // whereas "open", which "gloved" doesn't list, does fall back.
        if (*s.image == 0) {
            EXPECT_TRUE(items.empty());
            EXPECT_EQ(sk.AttachmentOf(0), nullptr);
            continue;
        }
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].image, s.image);
        ExpectNear(items[0].ImageToWorld(0.5f, 0.5f), s.centre);
        // The fist is turned a quarter: its top edge runs along y.
        Vec2 top = items[0].ImageToWorld(1, 0) - items[0].ImageToWorld(0, 0);
        // The top edge is one unit long, so its y extent is 1 for the turned fist and 0 for the
        // level open hand; the first letter tells them apart.
        EXPECT_NEAR(std::fabs(top.y), *s.name == 'f' ? 1.f : 0.f, 1e-4f);
    }
}
