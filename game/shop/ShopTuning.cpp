/*
 * Reads the shop's prices and caps from shop.json and holds them to their ranges. LoadFrom takes
 * the level cap first, because the cap sets how many upgrade prices the file must list.
 * CheckedFrom adds a second pass over skins.json, so that no skin runs out of bonuses before the
 * cap.
 */
#include "game/shop/ShopTuning.h"

#include <string>

#include "engine/io/JsonFile.h"

namespace game {

ShopTuning ShopTuning::LoadFrom(const std::filesystem::path& dir) {
    ShopTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "shop.json");
    r.AllowOnly({"maxLevelUpgrade", "priceUnlock", "priceUpgrade", "priceEffect", "maxUnlockEff"});
    t.maxLevelUpgrade = r["maxLevelUpgrade"].IntInRange(1, 100);
    t.priceUnlock.clear();
    for (const engine::JsonReader& p : r["priceUnlock"].Items(kSkinCount, kSkinCount))
        t.priceUnlock.push_back(p.IntInRange(kPriceDailyReward, 1000000));
    // Written per step from level 1; kept by level so that priceUpgrade[L] is the step from L.
    auto steps = r["priceUpgrade"].Items(t.maxLevelUpgrade - 1, t.maxLevelUpgrade - 1);
    // Entry 0 is a filler: with a cap of 5 the file gives 4 steps, stored at 1 to 4.
    t.priceUpgrade.assign(1, 0);
    for (const engine::JsonReader& p : steps) t.priceUpgrade.push_back(p.IntInRange(0, 1000000));
    t.priceEffect = r["priceEffect"].IntInRange(0, 1000000);
    t.maxUnlockEff = r["maxUnlockEff"].IntInRange(1, 1000);
    return t;
}

ShopTuning ShopTuning::CheckedFrom(const std::filesystem::path& dir) {
    ShopTuning t = LoadFrom(dir);
    engine::JsonReader skins = engine::JsonFile::Load(dir / "skins.json");
    for (const engine::JsonReader& s : skins["skins"].Items())
        if (static_cast<int>(s["data"].Size()) < t.maxLevelUpgrade)
            s["data"].Fail("expected a bonus for each of the shop's " + std::to_string(t.maxLevelUpgrade) +
                           " levels (shop.json maxLevelUpgrade)");
    return t;
}

}  // namespace game
