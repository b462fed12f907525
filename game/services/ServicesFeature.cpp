/*
 * Registers the notification tuning file with a loader that reads it for its checks and discards
 * the result.
 */
#include "game/services/ServicesFeature.h"

#include "game/services/NotificationTuning.h"
#include "game/wiring/Features.h"

namespace game {

void ServicesFeature::Register() {
    Feature f;
    f.name = "services";
    f.tuning = {{{"notifications.json"}, [](const std::filesystem::path& dir) { NotificationTuning::LoadFrom(dir); }}};
    Features::Add(std::move(f));
}

}  // namespace game
