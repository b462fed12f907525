/*
 * Checks the skeleton files in the assets folder against what the game expects of them. Kinds is
 * the central table: one test loads its files and tries their animations, another makes sure that
 * no file on disk is missing from it. The rest compare the farmers' looks, the bosses' height and
 * the image files the skeletons refer to. The tests read real assets, so a changed or added
 * skeleton can fail them with no change in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/core/BuildInfo.h"

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset, and the source assets recorded by the build
// are used.
fs::path AssetsDir() {
    const char* env = std::getenv("ORCHARDINE_ASSETS");
    return env && *env ? fs::path(env) : fs::path(engine::build::kSourceAssets);
}

// Every character file by kind, and the animations the game plays on that kind.
const std::vector<std::string> kPersonAnims = {"Idle", "Move", "Idle_Bao", "Move_Bao", "Jump", "Die"};
const std::vector<std::string> kAnimalAnims = {"Idle", "Move"};

// Files held to the same list of animations. Where jumpsWithWater is true, Jump must also fire the
// Effect_Water event exactly once.
struct Kind {
    std::vector<std::string> files;
    std::vector<std::string> animations;
    bool jumpsWithWater;
};

// Gives Human_0 to Human_14. The number of distinct looks expected further down is written out as
// 15, so the two must change together.
std::vector<std::string> Farmers() {
    std::vector<std::string> files;
    for (int i = 0; i < 15; ++i) files.push_back("SkeletonFarmer/Human_" + std::to_string(i));
    return files;
}

// A new character file needs an entry here, or the listing test fails on it.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {Farmers(), kPersonAnims, true},
        {{"SkeletonDelivery/Farmer_Sell", "SkeletonDelivery/Farmer_Quest"}, kPersonAnims, true},
        {{"SkeletonZombie/Zombie_Gold", "SkeletonZombie/Zombie_Gem"}, {"Idle", "Move", "Die1", "Die2"}, false},
        {{"SkeletonBoss/Boss_Scarecrow", "SkeletonBoss/Boss_BoarKing", "SkeletonBoss/Boss_Troll",
          "SkeletonBoss/Boss_RobotHarvester", "SkeletonBoss/Boss_CrowLord", "SkeletonBoss/Boss_StoneGolem",
          "SkeletonBoss/Boss_GoldenScarecrow", "SkeletonBoss/Boss_ShadowBoarKing", "SkeletonBoss/Boss_FrostTroll",
          "SkeletonBoss/Boss_RustRobot"},
         {"Idle", "Move", "Jump", "Die", "Move up", "Move down"},
         true},
        {{"SkeletonAnimal/Cow", "SkeletonAnimal/Pig", "SkeletonAnimal/Sheep", "SkeletonAnimal/Chicken"},
         kAnimalAnims,
         false},
        {{"SkeletonPet/Pet_0", "SkeletonPet/Pet_1", "SkeletonPet/Pet_2"}, kAnimalAnims, false},
    };
    return kinds;
}

// Turns files into the names the library takes: skeletons/SkeletonPet/Pet_0.json becomes
// SkeletonPet/Pet_0. The generic form keeps forward slashes on every platform, which the
// comparison with the names in Kinds needs. Directory order is unspecified, so sorting keeps the
// order of failures steady.
std::vector<std::string> AllSkeletonFiles() {
    std::vector<std::string> paths;
    fs::path root = AssetsDir() / "skeletons";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        fs::path rel = fs::relative(entry.path(), root);
        paths.push_back((rel.parent_path() / rel.stem()).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Being a set, the result ignores draw order and repeats, so two figures count as alike when they
// use the same images.
std::set<std::string> ImagesDrawn(const engine::SkeletonFigure& figure) {
    std::set<std::string> images;
    for (const auto& item : figure.DrawItems()) images.insert(item.image);
    return images;
}

TEST(CharacterSkeletons, EveryCharacterLoadsWithTheAnimationsOfItsKind) {
    engine::SkeletonLibrary library(AssetsDir());
    for (const Kind& kind : Kinds()) {
        for (const std::string& file : kind.files) {
            SCOPED_TRACE(file);
            auto data = library.Get(file);
            for (const std::string& name : kind.animations) {
                const engine::Animation* anim = data->FindAnimation(name);
                // An assertion, not an expectation, because the next line dereferences the
                // pointer. It ends the whole test, so the files after a failing one go unchecked.
                ASSERT_NE(anim, nullptr) << name;
                EXPECT_GT(anim->duration, 0) << name;
            }
            engine::SkeletonFigure figure(data);
            EXPECT_FALSE(figure.DrawItems().empty());
            if (!kind.jumpsWithWater) continue;
            int water = 0;
            figure.State().AddEventListener([&](engine::TrackEntry&, const engine::EventKey& e) {
                if (e.name == "Effect_Water") ++water;
            });
            figure.State().SetAnimation(0, "Jump", false);
            // Plays 120 steps of 1/60 s, two seconds in all. An event placed later than that in
            // Jump would be missed, and a second one within it would fail the check.
            for (int i = 0; i < 120; ++i) figure.Update(1 / 60.0f);
            EXPECT_EQ(water, 1);
        }
    }
}

TEST(CharacterSkeletons, EverySkeletonFileLoadsAndIsListedByKind) {
    std::set<std::string> listed;
    for (const Kind& kind : Kinds()) listed.insert(kind.files.begin(), kind.files.end());
    engine::SkeletonLibrary library(AssetsDir());
    for (const std::string& file : AllSkeletonFiles()) {
        SCOPED_TRACE(file);
        EXPECT_NO_THROW(library.Get(file));
        // Finding the text at position 0 is a prefix test. Files under Rigs/ only have to load;
        // the others must be listed in Kinds too.
        if (file.rfind("Rigs/", 0) != 0) {
            EXPECT_TRUE(listed.count(file)) << "a character file no test checks";
        }
    }
}

TEST(CharacterSkeletons, FarmerSkinsAreAllDifferentAndCarryTheSackOnlyWhenLoaded) {
    engine::SkeletonLibrary library(AssetsDir());
    std::set<std::set<std::string>> looks;
    for (const std::string& file : Farmers()) {
        SCOPED_TRACE(file);
        engine::SkeletonFigure figure(library.Get(file));
        // Looks at what is drawn at the moment of the call, so the animation must be set and the
        // figure updated first. An image counts as the sack when its path contains "sack".
        auto hasSack = [&] {
            auto images = ImagesDrawn(figure);
            return std::any_of(images.begin(), images.end(),
                               [](const std::string& s) { return s.find("sack") != std::string::npos; });
        };
        for (const char* anim : {"Idle", "Move", "Jump"}) {
            figure.State().SetAnimation(0, anim, true);
            figure.Update(0.1f);
            EXPECT_FALSE(hasSack()) << anim;
        }
        for (const char* anim : {"Idle_Bao", "Move_Bao"}) {
            figure.State().SetAnimation(0, anim, true);
            figure.Update(0.1f);
            EXPECT_TRUE(hasSack()) << anim;
        }
        // The figure is still in Move_Bao from the loop above, so the skins are compared in the
        // same pose. Two skins drawing the same set of images would merge into one entry and leave
        // fewer than 15.
        looks.insert(ImagesDrawn(figure));
    }
    EXPECT_EQ(looks.size(), 15u);
}

TEST(CharacterSkeletons, BossesAreBiggerThanTheFarmer) {
    engine::SkeletonLibrary library(AssetsDir());
    // Measures from the origin up to the highest corner drawn, not from the lowest point. No
    // animation is set, so farmer and bosses are compared in the pose a new figure has.
    auto height = [&](const std::string& file) {
        engine::SkeletonFigure figure(library.Get(file));
        float top = 0;
        for (const auto& item : figure.DrawItems())
            for (auto c : item.Corners()) top = std::max(top, c.y);
        return top;
    };
    float farmer = height("SkeletonFarmer/Human_0");
    // Guards the comparison below: with a farmer height of 0, a boss of any height above 0 would
    // pass. At a farmer height of 1.5, a boss must be taller than 2.7.
    EXPECT_GT(farmer, 1.0f);
    for (const char* boss :
         {"SkeletonBoss/Boss_Scarecrow", "SkeletonBoss/Boss_BoarKing", "SkeletonBoss/Boss_Troll",
          "SkeletonBoss/Boss_RobotHarvester", "SkeletonBoss/Boss_CrowLord", "SkeletonBoss/Boss_StoneGolem",
          "SkeletonBoss/Boss_GoldenScarecrow", "SkeletonBoss/Boss_ShadowBoarKing", "SkeletonBoss/Boss_FrostTroll",
          "SkeletonBoss/Boss_RustRobot"})
        EXPECT_GT(height(boss), 1.8f * farmer) << boss;
}

// The art comes in through its own branch; until it is there this check has nothing to check.
TEST(CharacterSkeletons, EveryImageASkeletonShowsExistsUnderArt) {
    fs::path assets = AssetsDir();
    if (!fs::is_directory(assets / "art")) GTEST_SKIP() << "no " << (assets / "art") << " in this checkout yet";
    engine::SkeletonLibrary library(assets);
    for (const std::string& file : AllSkeletonFiles()) {
        for (const std::string& image : library.Get(file)->ImagePaths()) {
            // Image paths are relative to the assets folder, so they must start with art/ as well
            // as lead to a file.
            EXPECT_EQ(image.rfind("art/", 0), 0u) << file << ": " << image;
            EXPECT_TRUE(fs::is_regular_file(assets / image)) << file << " shows missing " << image;
        }
    }
}

}  // namespace
