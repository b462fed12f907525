#include "game/offers/OffersFeature.h"

#include "game/services/AdsVideoController.h"
#include "game/services/PlacementKeys.h"
#include "game/wiring/Features.h"

namespace game {

void OffersFeature::Register() {
    Feature f;
    f.name = "offers";
    f.rewards = {
        {8, {PlacementKeys::R_Bonus_Gem}, &AdsVideoController::systemWatchGem},
        {12, {PlacementKeys::R_Bonus_KillBoss}, &AdsVideoController::systemWatchReward},
    };
    Features::Add(std::move(f));
}

}  // namespace game
