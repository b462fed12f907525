/*
 * Breaks one asset at a time in a private copy of the assets folder and expects the data check to
 * report it by file and field. Each case of the table holds a function that does the damage and
 * the text the report must contain. The copy redirects the check through the ORCHARDINE_ASSETS
 * environment variable, which belongs to the whole process, so only one copy should be alive at a
 * time. Last, an undamaged copy must give an empty report.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/AssetPaths.h"
#include "game/tools/DataChecker.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = nlohmann::json::parse(ReadAll(file));
    edit(doc);
    // The unnamed stream closes at the end of the statement, so the whole file is on disk before
    // the check reads it.
    std::ofstream(file) << doc.dump(1);
}

// A copy of the shipped assets the check is pointed at for the scope.
class AssetsCopy {
  public:
    AssetsCopy() {
        // The copy is taken before the variable changes, while the root is still the folder to
        // copy from.
        fs::copy(engine::AssetPaths::Root(), dir_.Path(), fs::copy_options::recursive);
        if (const char* old = std::getenv("ORCHARDINE_ASSETS")) old_ = old;
        setenv("ORCHARDINE_ASSETS", dir_.Path().c_str(), 1);
    }
    // Runs before the members are destroyed, so the variable stops pointing at the temporary
    // folder before dir_ goes.
    ~AssetsCopy() { setenv("ORCHARDINE_ASSETS", old_.c_str(), 1); }
    fs::path operator/(const std::string& name) const { return dir_ / name; }

  private:
    engine::test::TempDir dir_;
    std::string old_;
};

// Returns a reference into the map, so writing to the result changes the document EditJson saves.
// A map without such an object throws and fails the test, rather than leaving the file unspoiled.
nlohmann::json& FirstOfClass(nlohmann::json& map, const std::string& type) {
    for (auto& o : map["layers"][0]["objects"])
        if (o["type"] == type) return o;
    throw std::runtime_error("no " + type);
}

// Each broken file a designer or a damaged copy could ship is named by the check with its file and
// field; the shipped assets pass.
TEST(DataChecker, NamesEachBrokenFileAndField) {
    struct Case {
        const char* what;
        std::function<void(const AssetsCopy&)> spoil;
        // A part of the expected report, found anywhere in it; other problems reported beside it
        // do not fail the case.
        std::string named;
        // Decoding every picture and sound takes a second: only the cases about them do.
        bool media = false;
    };
    const Case cases[] = {
        {"a skeleton image read from anywhere",
         [](const AssetsCopy& a) {
             std::string text = ReadAll(a / "skeletons/Rigs/Person.json");
             size_t at = text.find("\"art/people/upper_arm.svg\"");
             // If the rig no longer names this picture, find gives npos and replace throws, so the
             // case cannot run on an unchanged file.
             text.replace(at, std::string("\"art/people/upper_arm.svg\"").size(), "\"/etc/hostname\"");
             std::ofstream(a / "skeletons/Rigs/Person.json") << text;
         },
         "skeletons/Rigs/Person.json: skins.default."},
        {"a wall a billion pixels wide",
         [](const AssetsCopy& a) {
             // The expected text says objects[0], so the first wall must stay the first object of
             // Map0.
             EditJson(a / "maps/Map0.tmj", [](nlohmann::json& m) { FirstOfClass(m, "wall")["width"] = 1e9; });
         },
         "maps/Map0.tmj: layers[0].objects[0].width: expected a number from 0 to 16384"},
        {"two thousand more fields",
         [](const AssetsCopy& a) {
             EditJson(a / "maps/Map0.tmj", [](nlohmann::json& m) {
                 // A copy, not a reference: push_back may move the array's elements while the loop
                 // is still adding to it.
                 nlohmann::json field = FirstOfClass(m, "field");
                 // Whatever the map held before, 2000 more pass the limit of 500. Indexes start at
                 // zero, so objects[500] is the first one too many.
                 for (int k = 0; k < 2000; ++k) m["layers"][0]["objects"].push_back(field);
             });
         },
         "maps/Map0.tmj: layers[0].objects[500]: expected at most 500 objects in a map"},
        {"a picture that does not decode",
         // Not a picture at all (SDL_image leaks a little on a truncated SVG, which a sanitizer build reports).
         [](const AssetsCopy& a) { std::ofstream(a / "art/ui/icon_close.svg") << "PK\x03\x04 not a picture"; },
         "art/ui/icon_close.svg: cannot be decoded", true},
        {"a sound that does not decode",
         [](const AssetsCopy& a) { std::ofstream(a / "audio/button.ogg") << "OggS and nothing else"; },
         "audio/button.ogg: cannot be decoded", true},
        {"a boss without the animations play asks of it",
         [](const AssetsCopy& a) {
             // Valid JSON with a bone but no animations, under a new name: the check has to find
             // it by going through the folder, not from a fixed list.
             std::ofstream(a / "skeletons/SkeletonBoss/Boss_New.json") << R"({"bones": [{"name": "root"}]})";
         },
         "skeletons/SkeletonBoss/Boss_New.json: animations: no \"Idle\", which play asks of every skeleton in "
         "SkeletonBoss"},
        {"an attribution key of the wrong form",
         [](const AssetsCopy& a) { std::ofstream(a / "settings/attribution.json") << R"({"devKey": "short"})"; },
         "settings/attribution.json: devKey: expected 22 letters and digits"},
        {"a rating file without its address",
         [](const AssetsCopy& a) { std::ofstream(a / "settings/rating.json") << R"({"storeAppId": "1"})"; },
         "settings/rating.json: supportEmail: missing field"},
        {"a house advert picture outside the assets",
         [](const AssetsCopy& a) {
             EditJson(a / "settings/house_adverts.json",
                      [](nlohmann::json& h) { h["cards"][0]["image"] = "../../etc/hostname"; });
         },
         "settings/house_adverts.json: cards[0].image: expected a picture in the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the damage of one never shows in the report of the next.
        AssetsCopy assets;
        c.spoil(assets);
        std::string all;
        // Passing nullptr leaves out the decoding of pictures and sounds, which only the media
        // cases need.
        for (const auto& p : c.media ? game::DataChecker::CheckAll() : game::DataChecker::CheckAll(nullptr))
            all += p + "\n";
        EXPECT_NE(all.find(c.named), std::string::npos) << all;
    }
    AssetsCopy untouched;
    // The full check, decoding included. Comparing with an empty list prints the problems found
    // when it fails.
    EXPECT_EQ(game::DataChecker::CheckAll(), std::vector<std::string>{});
}

}  // namespace
