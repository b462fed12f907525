#include "game/boost/BoostTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

BoostTuning BoostTuning::LoadFrom(const std::filesystem::path& dir) {
    BoostTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "boost.json");
    r.AllowOnly({"timeUpgradeBooster", "timeMaxDropBooster", "timeMaxDropSkinBooster", "priceGem"});
    // One entry per boost that has its own duration; the borrowed skin lasts timeMaxDropSkinBooster.
    t.timeUpgradeBooster.clear();
    // The list was cleared first because it starts with four defaults: without that, the values
    // read would land at 4 to 7 and slots 0 to 3 would keep the defaults.
    for (const engine::JsonReader& d : r["timeUpgradeBooster"].Items(4, 4))
        t.timeUpgradeBooster.push_back(d.FloatInRange(1, 3600));
    t.timeMaxDropBooster = r["timeMaxDropBooster"].FloatInRange(1, 3600);
    t.timeMaxDropSkinBooster = r["timeMaxDropSkinBooster"].FloatInRange(1, 3600);
    t.priceGem = r["priceGem"].IntInRange(0, 100000);
    return t;
}

}  // namespace game
