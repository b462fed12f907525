/*
 * Plants fields from the template and checks what the quest slot makes of them: a crop slot grows
 * a grid of crops, an animal slot fills the same area with animals and ignores the grid. The
 * corner marker sets the bounds that the animals must keep to.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/harvest/FruitGenerator.h"
#include "tests/game/harvest/HarvestFixture.h"

using namespace game;
using harvest_test::HarvestFixture;

namespace {

class FruitGeneratorTest : public HarvestFixture {
  protected:
    // A field from the template at `at`, its slot and grid set as a map would, after its first frame.
    FruitGenerator& Field(engine::Vec2 at, int slot, int row, int col, int amount = 3) {
        engine::GameObject* o = w.engine.Instantiate(HarvestTemplates::kField, {at.x, at.y, 0});
        auto* g = o->GetComponent<FruitGenerator>();
        // The generator does its planting on its first frame, so slot, grid, spacing and marker
        // must be set before RunFrames.
        g->fruitId = slot;
        g->row = row;
        g->col = col;
        g->amount = amount;
        g->spaceX = 1.5f;
        g->spaceY = 1.25f;
        g->pointDown->SetLocalPosition({6, -4, 0});
        w.RunFrames(1);
        return *g;
    }
    std::vector<FruitController*> Crops() {
        std::vector<FruitController*> out;
        for (auto* f : w.engine.FindAll<FruitController>())
            if (!dynamic_cast<AnimalController*>(f)) out.push_back(f);
        return out;
    }
};

}  // namespace

TEST_F(FruitGeneratorTest, GrowsAGridRightAndDownOfTheSlotsCrop) {
    FruitGenerator& g = Field({10, 20}, 1, 2, 3);
    auto crops = Crops();
    ASSERT_EQ(crops.size(), 6u);
    std::set<std::pair<float, float>> at;
    for (auto* c : crops) {
        EXPECT_EQ(c->typeFruit, 1);  // corn, quest slot 1
        EXPECT_EQ(c->idPos, 1);
        EXPECT_EQ(c->transform().parent(), &g.transform());
        at.insert({c->transform().position().x, c->transform().position().y});
    }
    // Columns step right by 1.5 from x = 10 and rows step down by 1.25 from y = 20.
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{
                      {10, 20}, {10, 18.75f}, {11.5f, 20}, {11.5f, 18.75f}, {13, 20}, {13, 18.75f}}));
    // The bounds come from the field and its marker at (6, -4), not from the grid: x runs to 16
    // although the last crop stands at 13.
    EXPECT_FLOAT_EQ(g.minX, 10);
    EXPECT_FLOAT_EQ(g.maxX, 16);
    EXPECT_FLOAT_EQ(g.minY, 16);
    EXPECT_FLOAT_EQ(g.maxY, 20);
}

TEST_F(FruitGeneratorTest, AnEmptyGridGrowsNothing) {
    // A zero or negative count on either side yields no crops.
    for (auto [row, col] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, 2}, std::pair{2, -4}}) {
        Field({0, 0}, 0, row, col);
        EXPECT_TRUE(Crops().empty()) << row << " x " << col;
    }
}

TEST_F(FruitGeneratorTest, AnAnimalSlotFillsThePenWithAnimalsAndNoCrops) {
    FruitGenerator& g = Field({-10, 5}, 2, 4, 4, 5);
    EXPECT_TRUE(Crops().empty());
    auto animals = w.engine.FindAll<AnimalController>();
    ASSERT_EQ(animals.size(), 5u);
    for (auto* a : animals) {
        // Animals live outside the field's hierarchy, so their positions are world positions, and
        // they keep a reference to the field instead.
        EXPECT_EQ(a->transform().parent(), nullptr);
        EXPECT_EQ(a->fruitGenerator.Get(), &g);
        EXPECT_FLOAT_EQ(a->minX, -10);
        EXPECT_FLOAT_EQ(a->maxX, -4);
        EXPECT_FLOAT_EQ(a->minY, 1);
        EXPECT_FLOAT_EQ(a->maxY, 5);
        engine::Vec3 p = a->transform().position();
        EXPECT_TRUE(p.x >= -10 && p.x <= -4 && p.y >= 1 && p.y <= 5) << p.x << ", " << p.y;
        EXPECT_EQ(a->idPos, 2);
        EXPECT_EQ(a->pointFruit, 10);
    }
    // Twenty seconds of wandering must not lead out of the pen; the small margin allows for
    // rounding at its edge.
    w.RunSeconds(20);
    for (auto* a : animals) {
        engine::Vec3 p = a->transform().position();
        EXPECT_TRUE(p.x >= -10 - 1e-3 && p.x <= -4 + 1e-3 && p.y >= 1 - 1e-3 && p.y <= 5 + 1e-3);
    }
}
