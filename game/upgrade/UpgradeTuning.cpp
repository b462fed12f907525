/*
 * Reads upgrade.json into an UpgradeTuning, checking the field names, the list lengths and the
 * range of each number on the way, so the panel can use the values without checking them again.
 */
#include "game/upgrade/UpgradeTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

namespace {
constexpr int kMaxPrice = 1000000;
constexpr int kMaxPriceUp = 10000;

std::vector<int> Prices(const engine::JsonReader& r, size_t minItems, size_t maxItems) {
    std::vector<int> out;
    for (const engine::JsonReader& p : r.Items(minItems, maxItems)) out.push_back(p.IntInRange(0, kMaxPrice));
    return out;
}
}  // namespace

UpgradeTuning UpgradeTuning::LoadFrom(const std::filesystem::path& dir) {
    UpgradeTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "upgrade.json");
    r.AllowOnly({"priceBase", "priceUp", "priceBaseCapacity", "priceBaseDelivery", "maxLevelUpBlade",
                 "maxLevelUpCapacity", "maxLevelUpDelivery"});
    // The list lengths match the panel's lines: three for blades, two each for capacity and
    // delivery. A line added there needs a longer list here.
    t.priceBase = Prices(r["priceBase"], 3, 3);
    t.priceUp = r["priceUp"].IntInRange(0, kMaxPriceUp);
    t.priceBaseCapacity = Prices(r["priceBaseCapacity"], 2, 2);
    t.priceBaseDelivery = Prices(r["priceBaseDelivery"], 2, 2);
    t.maxLevelUpBlade = r["maxLevelUpBlade"].IntInRange(1, 50);
    t.maxLevelUpCapacity = r["maxLevelUpCapacity"].IntInRange(1, 100);
    // This cap may be left out and is then 10. IntOr takes no range, so the limits are checked by
    // hand: 1 and 100 pass, 0 and 101 fail.
    t.maxLevelUpDelivery = r["maxLevelUpDelivery"].IntOr(10);
    if (t.maxLevelUpDelivery < 1 || t.maxLevelUpDelivery > 100)
        r["maxLevelUpDelivery"].Fail("expected a whole number from 1 to 100");
    return t;
}

}  // namespace game
