#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/SkeletonBatchLoader.h"
#include "engine/anim/SkeletonDataError.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"
#include "engine/io/AssetLocator.h"
#include "tests/engine/anim/AnimFixture.h"

namespace {

// Entries are matched by name: a known bone has only the given fields changed, and an unknown one
// is added.
TEST(SkeletonData, ExtendingFileOverridesBonesAndAddsSkinsAndAnimations) {
    anim_test::TempAssets assets;
    assets.Write("Rigs/Base", anim_test::kTestRig);
    assets.Write("Big", R"({
      "extends": "Rigs/Base",
      "bones": [{"name": "root", "scaleX": 2, "scaleY": 2}, {"name": "tip", "parent": "hand", "x": 0.5}],
      "slots": [{"name": "cap", "attachment": "cap"}],
      "skins": {"big": {"cap": {"cap": {"image": "art/test/big_cap.svg", "width": 3}}}},
      "skin": "big",
      "animations": {"Swing": {"duration": 2}, "Extra": {"duration": 0.5}}
    })");
    auto data = assets.Load("Big");
    EXPECT_EQ(data->Name(), "Big");
    EXPECT_EQ(data->InitialSkin(), "big");
    EXPECT_FLOAT_EQ(data->Bones()[data->FindBone("root")].scaleX, 2);
    // "Big" does not mention the arm, so this value can only come from the base.
    EXPECT_FLOAT_EQ(data->Bones()[data->FindBone("arm")].x, 1);
    // Parents are held as bone indices. "hand" is not among the bones "Big" lists, so a new bone
    // can hang on an inherited one.
    EXPECT_EQ(data->Bones()[data->FindBone("tip")].parent, data->FindBone("hand"));
    EXPECT_EQ(data->Slots()[data->FindSlot("cap")].attachment, "cap");
    EXPECT_FLOAT_EQ(data->FindAnimation("Swing")->duration, 2);  // replaced
    EXPECT_NE(data->FindAnimation("Beat"), nullptr);             // inherited
    EXPECT_NE(data->FindAnimation("Extra"), nullptr);
    EXPECT_EQ(data->FindAnimation("Nope"), nullptr);
    auto images = data->ImagePaths();
    EXPECT_NE(std::find(images.begin(), images.end(), "art/test/big_cap.svg"), images.end());
}

// Each case has one fault, and the message must hold the path to it, with indices counted from 0.
// Key times 0.5 then 0.2 run backwards, so the second key is named, as rotate[1].time; an event at
// 1.5 s lies past the end of a 1 s animation, so events[0].time is.
TEST(SkeletonData, BadFilesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "nope"}]})", "bones[1].parent"},
        {R"({"bones": [{"name": "root"}, {"name": "a"}]})", "bones[1]"},
        {R"({"bones": [{"name": "root", "x": "left"}]})", "bones[0].x"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
         "slots[0].color"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "skins": {"default": {"s": {"a": {"width": 1}}}}})",
         "skins.default.s.a.image"},
        {R"({"bones": [{"name": "root"}], "animations": {"Jump": {"duration": 1,
             "bones": {"root": {"rotate": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}}}})",
         "animations.Jump.bones.root.rotate[1].time"},
        {R"({"bones": [{"name": "root"}], "animations": {"Jump": {"duration": 1,
             "events": [{"time": 1.5, "name": "Effect_Water"}]}}})",
         "animations.Jump.events[0].time"},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {}}})", "animations.Idle.duration"},
        {R"({"bones": [{"name": "root"}], "animations": {"Idle": {"duration": 1,
             "bones": {"root": {"rotate": [{"time": 0, "value": 1, "curve": "bouncy"}]}}}}})",
         "animations.Idle.bones.root.rotate[0].curve"},
        {R"({"bones": [{"name": "root"}], "skin": "gold"})", "skin"},
        {R"({"extends": "Missing"})", "Missing.json"},
        {R"({"bones": [)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new folder for each case, so no file of an earlier one can be found.
        anim_test::TempAssets assets;
        assets.Write("SkeletonZombie/Bad", c.json);
        try {
            assets.Load("SkeletonZombie/Bad");
            // Reached only when the load did not throw. It does not stop the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded a bad file";
        } catch (const engine::SkeletonDataError& e) {
            std::string msg = e.what();
            // Holds for the missing base as well: its message must give the folder of the skeleton
            // asked for along with "Missing.json".
            EXPECT_NE(msg.find("skeletons/SkeletonZombie/"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.field), std::string::npos) << msg;
        }
    }
}

// A extends B and B extends A, so following bases without noticing the repeat would never end.
TEST(SkeletonData, ExtendsLoopAndMissingFileAreErrors) {
    anim_test::TempAssets assets;
    assets.Write("A", R"({"extends": "B"})");
    assets.Write("B", R"({"extends": "A"})");
    EXPECT_THROW(assets.Load("A"), engine::SkeletonDataError);
    EXPECT_THROW(assets.Load("NoSuchFile"), engine::SkeletonDataError);
    EXPECT_THROW(assets.Load("../outside"), engine::SkeletonDataError);
    // A base named by an absolute path would be read from anywhere on the disk, even where a valid
    // skeleton waits.
    assets.Write("Rigs/Base", anim_test::kTestRig);
    std::string outside = (assets.Dir() / "skeletons" / "Rigs" / "Base").string();
    // The two raw strings close around the path to make one JSON object whose base is that
    // absolute path, without the .json ending.
    assets.Write("C", R"({"extends": ")" + outside + R"("})");
    // The file named does exist and is valid, so the error has to come from the way the base is
    // named.
    EXPECT_THROW(assets.Load("C"), engine::SkeletonDataError);
}

// An attachment's image is a name under the assets folder: one that is absolute, climbs out or
// leaves through a link is an error naming the file and the field, not a picture read from anywhere.
TEST(SkeletonData, ImagePathsOutsideTheAssetsAreErrors) {
    anim_test::TempAssets assets;
    std::filesystem::create_directories(assets.Dir() / "art");
    std::filesystem::create_directory_symlink("/etc", assets.Dir() / "art" / "system");
    for (const char* image : {"/etc/hostname", "../../etc/hostname", "art/../../x.svg", "art/system/hostname"}) {
        SCOPED_TRACE(image);
        assets.Write("Rigs/Person",
                     std::string(R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "skins": {"default": {"s": {"a": {"image": ")") +
                         image + R"(", "width": 1, "height": 1}}}}})");
        try {
            assets.Load("Rigs/Person");
            ADD_FAILURE() << "loaded an image from outside the assets";
        } catch (const engine::SkeletonDataError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("skeletons/Rigs/Person.json: skins.default.s.a.image"), std::string::npos) << msg;
        }
    }
    // Nor does a skeleton extend a file reached through a link out of skeletons/.
    anim_test::TempAssets other;
    other.Write("Rigs/Base", anim_test::kTestRig);
    std::filesystem::create_directory_symlink(other.Dir() / "skeletons" / "Rigs", assets.Dir() / "skeletons" / "Away");
    assets.Write("C", R"({"extends": "Away/Base"})");
    EXPECT_THROW(assets.Load("C"), engine::SkeletonDataError);
    EXPECT_THROW(assets.Load("Away/Base"), engine::SkeletonDataError);
}

// A batch parses a shared rig once, yet each file comes out as its own load would, and a bad file
// (a loop, a broken extender) leaves the files after it unharmed.
TEST(SkeletonBatchLoader, GivesWhatSingleLoadsGiveAndRecoversFromBadFiles) {
    anim_test::TempAssets assets;
    assets.Write("Rigs/Base", anim_test::kTestRig);
    assets.Write("Big", R"({"extends": "Rigs/Base", "bones": [{"name": "root", "scaleX": 2}], "skin": "default"})");
    assets.Write("Small", R"({"extends": "Rigs/Base", "bones": [{"name": "arm", "x": 0.25}]})");
    assets.Write("A", R"({"extends": "B"})");
    assets.Write("B", R"({"extends": "A"})");
    assets.Write("Broken", R"({"extends": "Rigs/Base", "bones": [{"name": "root", "x": "left"}]})");
    engine::SkeletonBatchLoader batch(assets.Dir());
    // Turns a load into its error text so two loads can be compared. One that succeeds gives "no
    // error", so a batch that accepts what a single load refuses shows up as a mismatch.
    auto message = [](auto&& load) {
        try {
            load();
        } catch (const engine::SkeletonDataError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Asked twice, a bad file gets the message a load of its own gets, not one left over.
    for (const char* bad : {"A", "Broken", "A", "Broken"})
        EXPECT_EQ(message([&] { batch.Load(bad); }), message([&] { assets.Load(bad); })) << bad;
    // By now the batch has already failed on "Broken", which shares the base. "Big" and "Small"
    // change different bones of it, so a leak would show here: "Small" would come out with the
    // root scaleX of 2 that "Big" sets. "Big" comes again at the end, after the others had their
    // turn.
    for (const char* name : {"Big", "Small", "Rigs/Base", "Big"}) {
        auto fromBatch = batch.Load(name);
        auto alone = assets.Load(name);
        EXPECT_EQ(fromBatch->Name(), alone->Name());
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(fromBatch->Bones().size(), alone->Bones().size()) << name;
        for (size_t i = 0; i < alone->Bones().size(); ++i) {
            EXPECT_EQ(fromBatch->Bones()[i].name, alone->Bones()[i].name);
            EXPECT_FLOAT_EQ(fromBatch->Bones()[i].x, alone->Bones()[i].x) << name << " " << i;
            EXPECT_FLOAT_EQ(fromBatch->Bones()[i].scaleX, alone->Bones()[i].scaleX) << name << " " << i;
        }
        EXPECT_EQ(fromBatch->Animations().size(), alone->Animations().size()) << name;
        EXPECT_EQ(fromBatch->ImagePaths(), alone->ImagePaths()) << name;
    }
    // The base is not changed by the files applied on top of it.
    EXPECT_FLOAT_EQ(batch.Load("Rigs/Base")->Bones()[0].scaleX, 1);
}

// A preload hands Get the data a plain load gives, once; one that fails leaves Get to throw.
TEST(SkeletonLibrary, PreloadedDataIsWhatGetGivesAndAFailedPreloadStillThrows) {
    anim_test::TempAssets assets;
    assets.Write("Rigs/Base", anim_test::kTestRig);
    // Declared after the temporary folder and so destroyed before it: the load still running at
    // the end finishes while the folder exists.
    engine::SkeletonLibrary library(assets.Dir());
    library.Preload("Rigs/Base");
    EXPECT_TRUE(library.Loading("Rigs/Base"));
    auto data = library.Get("Rigs/Base");
    // Once Get has returned, the name no longer counts as loading.
    EXPECT_FALSE(library.Loading("Rigs/Base"));
    auto plain = assets.Load("Rigs/Base");
    EXPECT_EQ(data->Bones().size(), plain->Bones().size());
    EXPECT_EQ(data->Animations().size(), plain->Animations().size());
    library.Preload("Rigs/Base");  // already there: nothing starts
    EXPECT_FALSE(library.Loading("Rigs/Base"));
    // Compares pointers: a second Get must give the same object, not an equal copy.
    EXPECT_EQ(library.Get("Rigs/Base"), data);

    library.Preload("NoSuchFile");
    // The preload itself reports nothing; the error comes out at the Get that wants the data.
    EXPECT_THROW(library.Get("NoSuchFile"), engine::SkeletonDataError);
    EXPECT_FALSE(library.Loading("NoSuchFile"));
    // Written since: the failure was not kept.
    assets.Write("NoSuchFile", anim_test::kTestRig);
    EXPECT_NO_THROW(library.Get("NoSuchFile"));
    // Loads still running when the library goes are waited for.
    library.Preload("Later");
}

// Skeletons loaded before the engine ran (the app's data check) reach the engine's library only from
// the same folder, and are then the very data play gets.
TEST(SkeletonLibrary, AnEngineTakesSkeletonsLoadedAheadFromItsOwnFolderOnly) {
    anim_test::TempAssets assets;
    assets.Write("Rigs/Ahead", anim_test::kTestRig);
    auto data = assets.Load("Rigs/Ahead");
    for (bool sameFolder : {true, false}) {
        // A new engine for each pass, so the library registered in the first cannot reach the
        // second.
        engine::Engine engine;
        auto ahead = std::make_shared<engine::SkeletonLibrary>(sameFolder ? std::filesystem::path(engine::AssetsRoot())
                                                                          : assets.Dir());
        // Files the data under this name without reading the folder, which in the first pass holds
        // no such file.
        ahead->Keep("Rigs/Ahead", data);
        engine.SetService<engine::SkeletonLibrary>(ahead);
        // The library loaded ahead is registered before this call, so it is there to be found when
        // the skeleton system is installed.
        auto& library = engine::SkeletonSystem::Install(engine).library();
        if (sameFolder) {
            // Not in the game's assets: only the kept copy can answer.
            EXPECT_EQ(library.Get("Rigs/Ahead"), data);
            EXPECT_THROW(ahead->Get("Rigs/Ahead"), engine::SkeletonDataError) << "handed over, not shared";
        } else {
            // With another folder nothing is taken over: the engine's library looks in its own
            // assets and finds no such file, while the one loaded ahead still has its data.
            EXPECT_THROW(library.Get("Rigs/Ahead"), engine::SkeletonDataError);
            EXPECT_EQ(ahead->Get("Rigs/Ahead"), data);
        }
    }
}

}  // namespace
