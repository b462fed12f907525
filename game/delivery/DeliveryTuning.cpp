/*
 * Reads the gem price of a hire from delivery.json; 0 is accepted, and priceGem is the only key
 * allowed.
 */
#include "game/delivery/DeliveryTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

DeliveryTuning DeliveryTuning::LoadFrom(const std::filesystem::path& dir) {
    DeliveryTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "delivery.json");
    r.AllowOnly({"priceGem"});
    t.priceGem = r["priceGem"].IntInRange(0, 100000);
    return t;
}

}  // namespace game
