#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/BladeTuning.h"
#include "game/player/PlayerTuning.h"
#include "game/upgrade/UpgradeTuning.h"
#include "tests/support/DataErrorOf.h"
#include "tests/support/TempDir.h"

using namespace game;

namespace {
// Copies the whole set, so a test can spoil one file while the others remain loadable.
void CopyData(const std::filesystem::path& to) {
    for (const char* f : {"joystick.json", "player.json", "camera.json", "blades.json"})
        std::filesystem::copy_file(engine::AssetPaths::Resolve("data") / f, to / f);
}

}  // namespace

TEST(PlayerTuningTest, ShippedValuesFeelLikeTheDesignersAsked) {
    PlayerTuning p = Tuning<PlayerTuning>();
    EXPECT_GE(p.baseSpeed, 3);
    // Walking stays within 3 to 6 units a second at the walking line's top level; the speed boost
    // (maxSpeed) stays ahead of it, or a boost would add nothing late in the game.
    const float topWalk = p.baseSpeed + p.upgradeSpeed * static_cast<float>(Tuning<UpgradeTuning>().maxLevelUpCapacity);
    EXPECT_LE(topWalk, 6.01f);
    EXPECT_GE(p.maxSpeed, topWalk + 0.4f);
    BladeTuning b = Tuning<BladeTuning>();
    EXPECT_GE(b.bladeInnerRadius + b.bladeSize.y * (1 - 6.0f / 120), 1.19f);  // blade tips reach the hit circle
    EXPECT_GE(b.bladeObjects, b.baseCountBlade + 5);
    // Every evolution's ring, at its top count level, still shows a whole ring.
    for (const BladeEvolution& e : b.evolutions) EXPECT_GE(b.bladeObjects, e.baseCountBlade + 5);
}

TEST(PlayerTuningTest, BadValuesNameTheFileAndTheField) {
    engine::test::TempDir dir;
    CopyData(dir.Path());
    dir.Write("joystick.json", R"({"baseSpeed": 4, "upgradeSpeed": 0.3, "maxSpeed": 2, "timeMaxSkill": 5})");
    std::string e = testing_world::DataErrorOf([&] { PlayerTuning::LoadFrom(dir.Path()); });
    EXPECT_NE(e.find("joystick.json"), std::string::npos) << e;
    EXPECT_NE(e.find("maxSpeed"), std::string::npos) << e;

    dir.Write("blades.json",
              R"({"speedBase": 1, "upSpeed": 1, "durationBase": 0.5, "upDuration": 0.1, "baseCountBlade": 2,
              "upSize": 0.1, "bladeObjects": 8, "bladeSize": [0.4, 0.6], "bladeInnerRadius": 0.6})");
    e = testing_world::DataErrorOf([&] { BladeTuning::LoadFrom(dir.Path()); });
    EXPECT_NE(e.find("upDuration"), std::string::npos) << e;
    // An evolution's interval cut to nothing by its spin levels names the entry.
    dir.Write("blades.json",
              R"({"speedBase": 1, "upSpeed": 1, "durationBase": 1, "upDuration": 0.1, "baseCountBlade": 2,
              "upSize": 0.1, "bladeObjects": 8, "bladeSize": [0.4, 0.6], "bladeInnerRadius": 0.6, "evolutions":
              [{"baseCountBlade": 3, "durationBase": 0.5, "upDuration": 0.01, "baseSize": 0.2, "upSize": 0.1},
               {"baseCountBlade": 3, "durationBase": 0.2, "upDuration": 0.05, "baseSize": 0.3, "upSize": 0.1}]})");
    e = testing_world::DataErrorOf([&] { BladeTuning::LoadFrom(dir.Path()); });
    EXPECT_NE(e.find("evolutions"), std::string::npos) << e;
    EXPECT_NE(e.find("upDuration"), std::string::npos) << e;

    dir.Write("camera.json", R"({"offset": [0, 1], "orthographicSize": 10})");
    dir.Write("joystick.json", R"({"baseSpeed": 4, "upgradeSpeed": 0.3, "maxSpeed": 6, "timeMaxSkill": 5})");
    e = testing_world::DataErrorOf([&] { PlayerTuning::LoadFrom(dir.Path()); });
    EXPECT_NE(e.find("offset"), std::string::npos) << e;
}
