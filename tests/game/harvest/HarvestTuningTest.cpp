/*
 * Checks the harvest data from three sides: the shipped tuning against produce.json and the ranges
 * wanted of it, the objects built from the registered templates, and the errors raised for a bad
 * harvest.json. The first two tests read the same Tuning<HarvestTuning>() values, so a change to
 * the shipped data can fail either one. Ids tie everything together: a row's place in its list,
 * its typeFruit and its slot in the field's and player's path lists have to agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Layers.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/AnimalController.h"
#include "game/harvest/FruitGenerator.h"
#include "game/harvest/HarvestTemplates.h"
#include "game/harvest/HarvestTuning.h"
#include "game/player/PlayerController.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

using namespace game;

namespace {
bool AssetExists(const std::string& path) { return std::filesystem::exists(engine::AssetPaths::Resolve(path)); }
}  // namespace

TEST(HarvestTuningTest, ShippedValuesFeelLikeTheDesignersAsked) {
    HarvestTuning h = Tuning<HarvestTuning>();
    // Read as raw JSON rather than through the tuning, so the names and their order are compared
    // with the file itself.
    engine::JsonReader produce = engine::JsonFile::Load(engine::AssetPaths::Resolve("data") / "produce.json");
    auto crops = produce["crops"].Items();
    auto animals = produce["animals"].Items();
    // Asserted, not expected, because the loops below index the tuning lists by the lengths of the
    // file's lists.
    ASSERT_EQ(h.crops.size(), crops.size());
    ASSERT_EQ(h.animals.size(), animals.size());
    for (size_t k = 0; k < crops.size(); ++k) {
        const TargetTuning& c = h.crops[k];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.name, crops[k]["name"].String());
        // One to three passes of the ring at evolution 0 (1 damage each), regrowth in 6 to 10 s.
        EXPECT_GE(c.hp, 1);
        EXPECT_LE(c.hp, 3);
        EXPECT_GE(c.timeCooldown, 6);
        EXPECT_LE(c.timeCooldown, 10);
        EXPECT_GE(c.numberFruit, 1);
    }
    for (size_t k = 0; k < animals.size(); ++k) {
        EXPECT_EQ(h.animals[k].name, animals[k]["name"].String());
        // An animal's id is 100 plus its place in the list: the first is 100, the second 101.
        // Reordering the rows therefore changes ids.
        EXPECT_EQ(h.animals[k].typeFruit, 100 + static_cast<int>(k));
    }
    // The tutorial's crops cut without straining a new ring (strength 1 with the default skin).
    EXPECT_LE(h.crops[0].strength, 1);
    EXPECT_LE(h.crops[1].strength, 1);
    ASSERT_EQ(h.trees.size(), 3u);
    for (const TargetTuning& t : h.trees) {
        EXPECT_GE(t.numberFruit, 2);
        EXPECT_LE(t.numberFruit, 3);
        // Tree ids start at 1000, well above the animals, which count up from 100.
        EXPECT_GE(t.typeFruit, 1000);
    }
    // A pass over a field row cuts two or three crops: spacing about the ring's 1.2 radius.
    EXPECT_GE(h.spaceX, 0.9f);
    EXPECT_LE(h.spaceX, 1.3f);
}

TEST(HarvestTuningTest, EveryTemplateHasItsArtAndTheRightProduceId) {
    HarvestTuning h = Tuning<HarvestTuning>();
    testing_world::TestWorld w;
    HarvestTemplates::Register(w.engine, h);
    // A failed ASSERT inside the lambda returns from the lambda only, so one broken template ends
    // its own check and the remaining templates are still tried. SCOPED_TRACE puts the path into
    // each failure message.
    auto check = [&](const std::string& path, int type, bool animal) {
        SCOPED_TRACE(path);
        engine::GameObject* o = w.engine.Instantiate(path, {0, 0, 0});
        ASSERT_NE(o, nullptr);
        auto* f = o->GetComponent<FruitController>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->typeFruit, type);
        EXPECT_EQ(o->layer(), engine::Layers::NameToLayer("Fruit"));
        EXPECT_NE(f->boxCollider.Get(), nullptr);
        EXPECT_TRUE(w.engine.templates().Has(f->fruitTemplate));
        // Animals are drawn by a skeleton and need both named animations; crops and trees are
        // drawn by a sprite whose image file must exist.
        if (animal) {
            auto* a = o->GetComponent<AnimalController>();
            ASSERT_NE(a, nullptr);
            ASSERT_NE(a->skeletonZombie.Get(), nullptr);
            EXPECT_TRUE(a->skeletonZombie->IsValid());
            EXPECT_TRUE(a->skeletonZombie->HasAnimation("Move"));
            EXPECT_TRUE(a->skeletonZombie->HasAnimation("Idle"));
        } else {
            ASSERT_NE(f->spriteFruit.Get(), nullptr);
            // The picture has to be on the root's first child, not on the root itself.
            EXPECT_EQ(&f->spriteFruit->transform(), o->transform().GetChild(0));
            EXPECT_TRUE(AssetExists(f->spriteNormal.image)) << f->spriteNormal.image;
        }
        // The produce piece is built as well, since a registered path alone says nothing about
        // whether its image is there.
        engine::GameObject* piece = w.engine.Instantiate(f->fruitTemplate, {0, 0, 0});
        EXPECT_TRUE(AssetExists(piece->GetComponent<engine::SpriteRenderer>()->sprite.image));
    };
    for (const TargetTuning& c : h.crops) check(HarvestTemplates::CropPath(c.name), c.typeFruit, false);
    for (const TargetTuning& t : h.trees) check(HarvestTemplates::TreePath(t.name), t.typeFruit, false);
    for (const TargetTuning& a : h.animals) check(HarvestTemplates::AnimalPath(a.name), a.typeFruit, true);

    // The field knows every crop by its produce id and every animal by id - 100.
    auto* g = w.engine.Instantiate(HarvestTemplates::kField, {0, 0, 0})->GetComponent<FruitGenerator>();
    // Guards the index 3 below.
    ASSERT_EQ(g->fruitTemplate.size(), h.crops.size());
    EXPECT_EQ(g->fruitTemplate[3], "Crop/tomato");
    EXPECT_EQ(g->animalTemplate[1], "Animal/pig");

    // This player belongs to no game object; the checks read only the paths FillProduce writes.
    // The animal list is indexed by id - 100, so slot 3 is the animal with id 103.
    PlayerController player;
    HarvestTemplates::FillProduce(player, h);
    EXPECT_EQ(player.fruit[0], "Produce/wheat");
    EXPECT_EQ(player.animal[3], "Produce/chicken");
    EXPECT_EQ(player.wood, "Produce/wood");
}

TEST(HarvestTuningTest, BadValuesNameTheFileAndTheField) {
    engine::test::TempDir dir;
    // The field and size parts are the same in each case, so the error wanted has to come from the
    // body that varies.
    const std::string field = R"("field": {"spaceX": 1.2, "spaceY": 1.2, "row": 3, "col": 4, "amount": 4,
                                 "penWidth": 8, "penHeight": 6})";
    const std::string sizes = R"("cropSize": 0.9, "treeSize": 2, "produceSize": 0.45)";
    struct Case {
        std::string body, wantField;
    };
    // The cases in turn: hp of 0, a tree that gives a timeCooldown, an animal without a speed, and
    // an empty crop list. The second and third keep a valid wheat row, so loading gets past the
    // crops to the row under test.
    for (const Case& c : {
             Case{R"("crops": [{"name": "wheat", "hp": 0, "numberFruit": 2, "timeCooldown": 6, "strength": 0}],
                    "trees": [], "animals": [])",
                  "crops[0].hp"},
             Case{R"("crops": [{"name": "wheat", "hp": 2, "numberFruit": 2, "timeCooldown": 6, "strength": 0}],
                    "trees": [{"name": "oak", "hp": 2, "numberFruit": 2, "strength": 0, "timeCooldown": 3}],
                    "animals": [])",
                  "timeCooldown"},
             Case{R"("crops": [{"name": "wheat", "hp": 2, "numberFruit": 2, "timeCooldown": 6, "strength": 0}],
                    "trees": [], "animals": [{"name": "cow", "hp": 2, "numberFruit": 2, "timeCooldown": 6,
                    "strength": 0}])",
                  "animals[0].speed"},
             Case{R"("crops": [], "trees": [], "animals": [])", "crops"},
         }) {
        // Each pass overwrites the same file, and LoadFrom is given the folder, not the file.
        dir.Write("harvest.json", "{" + c.body + ", " + sizes + ", " + field + "}");
        std::string e = testing_world::DataErrorOf([&] { HarvestTuning::LoadFrom(dir.Path()); });
        EXPECT_NE(e.find("harvest.json"), std::string::npos) << e;
        EXPECT_NE(e.find(c.wantField), std::string::npos) << e;
    }
}
