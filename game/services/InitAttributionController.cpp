/*
 * Copies the build's keys into static fields and, when the object is created, hands them to
 * whichever of the two services exists. ApplySettings has to run before that, because OnCreate
 * reads the fields once and a later change reaches neither service.
 */
#include "game/services/InitAttributionController.h"

#include "engine/core/Engine.h"
#include "engine/services/AdvertService.h"
#include "engine/services/AdvertSettings.h"
#include "engine/services/AttributionService.h"
#include "engine/services/AttributionSettings.h"

namespace game {

std::string InitAttributionController::devKey;
std::string InitAttributionController::sdkKey;

void InitAttributionController::ApplySettings(const engine::AttributionSettings& attribution) {
    devKey = attribution.devKey;
}

void InitAttributionController::ApplySettings(const engine::AdvertSettings& adverts) { sdkKey = adverts.sdkKey; }

void InitAttributionController::OnCreate() {
    // Either service may be absent; the other is still set up.
    if (auto* attribution = engine().GetService<engine::AttributionService>()) {
        attribution->Init(devKey);
        attribution->Start();
    }
    if (auto* adverts = engine().GetService<engine::AdvertService>()) {
        adverts->SetInitialisedHandler([] {});
        adverts->Initialise(sdkKey);
    }
}

}  // namespace game
