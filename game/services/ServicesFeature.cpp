/*
 * Registers the services feature, whose one entry keeps the NotificationTuning values read from
 * notifications.json.
 */
#include "game/services/ServicesFeature.h"

#include "game/services/NotificationTuning.h"
#include "game/wiring/Features.h"

namespace game {

void ServicesFeature::Register() {
    Feature f;
    f.name = "services";
    f.tuning = {TuningLoader::Keeping<NotificationTuning>({"notifications.json"})};
    Features::Add(std::move(f));
}

}  // namespace game
