/*
 * Reads blades.json from a data folder into a BladeTuning, checking each number against a range as
 * it is read. Rules that join two fields are checked once both are known, for the base values and
 * again for each evolution step.
 */
#include "game/harvest/BladeTuning.h"

#include <string>

#include "engine/io/JsonFile.h"

namespace game {

BladeTuning BladeTuning::LoadFrom(const std::filesystem::path& dir) {
    BladeTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "blades.json");
    r.AllowOnly({"speedBase", "upSpeed", "durationBase", "upDuration", "baseCountBlade", "upSize", "bladeObjects",
                 "bladeSize", "bladeInnerRadius", "evolutions"});
    t.speedBase = r["speedBase"].FloatInRange(0, 3600);
    t.upSpeed = r["upSpeed"].FloatInRange(0, 3600);
    t.durationBase = r["durationBase"].FloatInRange(0.01f, 60);
    // The upper bound is not the whole limit: with durationBase 1.2, a step of 0.3 gives 1.2 - 1.5
    // = -0.3 and is refused below.
    t.upDuration = r["upDuration"].FloatInRange(0, 60);
    // At least 1, because the ring divides its duration by the blade count.
    t.baseCountBlade = r["baseCountBlade"].IntInRange(1, 64);
    t.upSize = r["upSize"].FloatInRange(0, 10);
    t.bladeObjects = r["bladeObjects"].IntInRange(1, 64);
    auto size = r["bladeSize"].Items(2, 2);
    t.bladeSize = {size[0].FloatInRange(0.01f, 10), size[1].FloatInRange(0.01f, 10)};
    t.bladeInnerRadius = r["bladeInnerRadius"].FloatInRange(0, 10);
    // A duration cut to zero or below by the spin-speed levels would hit every frame.
    if (t.durationBase - t.upDuration * 5 <= 0)
        r["upDuration"].Fail("expected durationBase - 5 x upDuration above 0, so level 5 still has an interval");
    // Optional; without it the list stays empty and the ring keeps its base fields at every
    // evolution.
    if (r.Has("evolutions"))
        for (const engine::JsonReader& e : r["evolutions"].Items()) {
            e.AllowOnly({"baseCountBlade", "durationBase", "upDuration", "baseSize", "upSize"});
            BladeEvolution step;
            step.baseCountBlade = e["baseCountBlade"].IntInRange(1, 64);
            step.durationBase = e["durationBase"].FloatInRange(0.01f, 60);
            step.upDuration = e["upDuration"].FloatInRange(0, 60);
            step.baseSize = e["baseSize"].FloatInRange(0, 10);
            step.upSize = e["upSize"].FloatInRange(0, 10);
            if (step.durationBase - step.upDuration * 5 <= 0)
                e["upDuration"].Fail(
                    "expected durationBase - 5 x upDuration above 0, so level 5 still has an interval");
            // File order is evolution order: the first entry serves evolution 1.
            t.evolutions.push_back(step);
        }
    return t;
}

}  // namespace game
