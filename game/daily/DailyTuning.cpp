/*
 * Parses daily.json into exactly seven gifts, one for each box, and rejects a gift that gives
 * nothing.
 */
#include "game/daily/DailyTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

DailyTuning DailyTuning::LoadFrom(const std::filesystem::path& dir) {
    DailyTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "daily.json");
    r.AllowOnly({"gifts"});
    // The default list already holds seven empty gifts; without this the parsed ones would land
    // behind them.
    t.gifts.clear();
    for (const engine::JsonReader& g : r["gifts"].Items(kBoxes, kBoxes)) {
        g.AllowOnly({"gems", "coins", "skin"});
        DailyGift gift;
        // A field left out means none of it, while a written 0 lies outside the range.
        gift.gems = g["gems"].Exists() ? g["gems"].IntInRange(1, 100000) : 0;
        gift.coins = g["coins"].Exists() ? g["coins"].IntInRange(1, 100000000) : 0;
        gift.skin = g["skin"].Exists() ? g["skin"].IntInRange(0, 14) : -1;
        if (gift.gems == 0 && gift.coins == 0 && gift.skin < 0) g.Fail("expected \"gems\", \"coins\" or \"skin\"");
        t.gifts.push_back(gift);
    }
    return t;
}

}  // namespace game
