/*
 * Reads factory.json into a FactoryTuning, giving each number a range and each list a length, so
 * the panel can index by product, line and level.
 */
#include "game/factory/FactoryTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

namespace {
constexpr int kMaxGems = 100000;
constexpr int kMaxCoinsPerUnit = 100000;
constexpr int kMaxLevel = 50;
}  // namespace

FactoryTuning FactoryTuning::LoadFrom(const std::filesystem::path& dir) {
    FactoryTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "factory.json");
    r.AllowOnly({"products", "maxLevelUpFactory", "priceBase", "priceUp", "timeMakeProduct", "percentSellProduct",
                 "upCapacityFactory"});
    // The lists start with default entries, so each is cleared first; otherwise the file's values
    // would be added after them.
    t.products.clear();
    for (const engine::JsonReader& p : r["products"].Items(1, 12)) {
        p.AllowOnly({"name", "priceGem", "priceSell"});
        t.products.push_back({p["name"].String(), p["priceGem"].IntInRange(0, kMaxGems),
                              p["priceSell"].IntInRange(1, kMaxCoinsPerUnit)});
    }
    t.maxLevelUpFactory = r["maxLevelUpFactory"].IntInRange(1, kMaxLevel);
    t.priceBase.clear();
    for (const engine::JsonReader& p : r["priceBase"].Items(3, 3)) t.priceBase.push_back(p.IntInRange(0, kMaxGems));
    // The cap is 100000 / 50 = 2000 gems a level, which keeps the rise over 50 levels within
    // 100000.
    t.priceUp = r["priceUp"].IntInRange(0, kMaxGems / kMaxLevel);
    // Every level up to the cap needs its own value.
    const size_t levels = static_cast<size_t>(t.maxLevelUpFactory) + 1;
    t.timeMakeProduct.clear();
    // A cap of 5 needs six values, for levels 0 to 5. The minimum of one second also keeps Credit
    // from dividing by zero.
    for (const engine::JsonReader& s : r["timeMakeProduct"].Items(levels, levels))
        t.timeMakeProduct.push_back(s.FloatInRange(1, 86400));
    t.percentSellProduct.clear();
    for (const engine::JsonReader& s : r["percentSellProduct"].Items(levels, levels))
        t.percentSellProduct.push_back(s.FloatInRange(0, 1000));
    t.upCapacityFactory = r["upCapacityFactory"].IntInRange(0, 10000);
    return t;
}

}  // namespace game
