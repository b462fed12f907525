/*
 * Register ties the map area name "Bridge" to BridgeArea::Touch and puts the bot's bridge skill in
 * the same feature entry.
 */
#include "game/economy/BridgeFeature.h"

#include "game/economy/BridgeArea.h"
#include "game/economy/BridgeBotSkill.h"
#include "game/wiring/Features.h"

namespace game {

void BridgeFeature::Register() {
    Feature f;
    f.name = "bridge";
    f.areas = {{"Bridge", &BridgeArea::Touch}};
    f.botSkills = {BridgeBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
