#include "game/offers/OffersTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

OffersTuning OffersTuning::LoadFrom(const std::filesystem::path& dir) {
    OffersTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "offers.json");
    r.AllowOnly({"gemMultiplier", "bossMultiplier"});
    // A multiplier of 1 would offer an advert for nothing.
    t.gemMultiplier = r["gemMultiplier"].IntInRange(2, 100);
    t.bossMultiplier = r["bossMultiplier"].IntInRange(2, 100);
    return t;
}

}  // namespace game
