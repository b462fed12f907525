/*
 * Bundles the screen's tuning file and popup templates into one feature.
 */
#include "game/ui/ScreenFeature.h"

#include "game/ui/PopupTemplates.h"
#include "game/ui/ScreenTuning.h"
#include "game/wiring/Features.h"

namespace game {

void ScreenFeature::Register() {
    Feature f;
    f.name = "screen";
    // The loaded values are dropped here, but a bad file still throws.
    f.tuning = {{{"screen.json"}, [](const std::filesystem::path& dir) { ScreenTuning::LoadFrom(dir); }}};
    f.templates = [](engine::Engine& e) { PopupTemplates::Register(e); };
    Features::Add(std::move(f));
}

}  // namespace game
