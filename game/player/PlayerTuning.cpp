/*
 * Fills one PlayerTuning from three JSON files in the given folder, checking the keys and the
 * range of each number as it goes. Some values already read serve as the lower bound of later
 * ones, so the order of the reads matters.
 */
#include "game/player/PlayerTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

PlayerTuning PlayerTuning::LoadFrom(const std::filesystem::path& dir) {
    PlayerTuning t;
    engine::JsonReader joy = engine::JsonFile::Load(dir / "joystick.json");
    // A new field has to be named in this list as well as read below.
    joy.AllowOnly({"baseSpeed", "upgradeSpeed", "maxSpeed", "timeMaxSkill"});
    t.baseSpeed = joy["baseSpeed"].FloatInRange(0.1f, 50);
    t.upgradeSpeed = joy["upgradeSpeed"].FloatInRange(0, 10);
    // Needs baseSpeed read first: with a baseSpeed of 3.5, a maxSpeed of 3 is out of range.
    t.maxSpeed = joy["maxSpeed"].FloatInRange(t.baseSpeed, 50);
    t.timeMaxSkill = joy["timeMaxSkill"].FloatInRange(0.1f, 600);

    engine::JsonReader player = engine::JsonFile::Load(dir / "player.json");
    player.AllowOnly({"capacityUpgrade", "percentCoinIncrease", "bodyRadius", "reachRadius"});
    t.capacityUpgrade = player["capacityUpgrade"].IntInRange(0, 100000);
    t.percentCoinIncrease = player["percentCoinIncrease"].FloatInRange(0, 1000);
    t.bodyRadius = player["bodyRadius"].FloatInRange(0.05f, 5);
    // The trigger circle may equal the solid one but not be smaller.
    t.reachRadius = player["reachRadius"].FloatInRange(t.bodyRadius, 5);

    engine::JsonReader cam = engine::JsonFile::Load(dir / "camera.json");
    cam.AllowOnly({"offset", "orthographicSize"});
    auto offset = cam["offset"].Items(3, 3);
    t.cameraOffset = {offset[0].FloatInRange(-50, 50), offset[1].FloatInRange(-50, 50),
                      offset[2].FloatInRange(-50, 50)};
    t.orthographicSize = cam["orthographicSize"].FloatInRange(1, 100);
    return t;
}

}  // namespace game
