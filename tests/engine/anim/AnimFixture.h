/*
 * Gives animation tests real files to load, because SkeletonData reads from a folder. A test
 * writes a skeleton with TempAssets::Write and then loads it by the same resource path. The rig
 * below has keys and events at round times, so tests can work out by hand what must be reported
 * when; Beat lists its events out of time order.
 */
#pragma once

// Writes small skeleton files into a fresh temporary assets folder for the animation tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace anim_test {

// Owns one folder for as long as it lives; the destructor deletes it with all its files, so
// whatever is to be loaded must be loaded before then.
class TempAssets {
  public:
    TempAssets() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // several folders within one process.
        dir_ = std::filesystem::temp_directory_path() /
               ("orchardine_anim_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::create_directories(dir_ / "skeletons");
    }
    ~TempAssets() { std::filesystem::remove_all(dir_); }

    void Write(const std::string& resourcePath, const std::string& json) const {
        // A resource path may hold folders: "a/b" becomes skeletons/a/b.json, and the missing
        // folder is made first.
        auto path = dir_ / "skeletons" / (resourcePath + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so a Load right after
        // sees the whole text.
        std::ofstream(path) << json;
    }
    std::shared_ptr<const engine::SkeletonData> Load(const std::string& resourcePath) const {
        return engine::SkeletonData::Load(dir_, resourcePath);
    }
    const std::filesystem::path& Dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    static inline int counter_ = 0;
};

// Two bones, one slot, and animations with known keys and events.
inline const char* kTestRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "y": 0, "length": 1},
    {"name": "hand", "parent": "arm", "x": 1}
  ],
  "slots": [
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "cap", "bone": "hand", "attachment": null, "color": "#FF000080"}
  ],
  "skins": {
    "default": {
      "arm": {"arm": {"image": "art/test/arm.svg", "width": 2, "height": 1, "pivot": [0, 0.5]}},
      "cap": {"cap": {"image": "art/test/cap.svg"}}
    },
    "blue": {"arm": {"arm": {"image": "art/test/arm_blue.svg", "color": "#0000FF"}}}
  },
  "animations": {
    "Swing": {"duration": 1, "bones": {
      "arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90, "curve": "stepped"},
                         {"time": 1, "value": 0}],
              "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": -4}]},
      "hand": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "smooth"}, {"time": 1, "x": 3, "y": 1}]}}},
    "Beat": {"duration": 1, "events": [{"time": 0.5, "name": "mid"}, {"time": 0, "name": "zero"},
                                       {"time": 1, "name": "end"}]},
    "Short": {"duration": 0.7, "events": [{"time": 0.35, "name": "half"}]},
    "Wear": {"duration": 1, "slots": {"cap": {
      "attachment": [{"time": 0.25, "name": "cap"}, {"time": 0.75, "name": null}],
      "color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#000000FF"}]}}}
  }
})";

}  // namespace anim_test
