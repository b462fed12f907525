/*
 * Gathers the screen's tuning, popup templates and bot skill in one Feature and moves it into
 * Features, so f is not to be read after Add.
 */
#include "game/ui/ScreenFeature.h"

#include "game/ui/PopupTemplates.h"
#include "game/ui/ScreenBotSkill.h"
#include "game/ui/ScreenTuning.h"
#include "game/wiring/Features.h"

namespace game {

void ScreenFeature::Register() {
    Feature f;
    f.name = "screen";
    f.tuning = {TuningLoader::Keeping<ScreenTuning>({"screen.json"})};
    f.templates = [](engine::Engine& e) { PopupTemplates::Register(e); };
    f.botSkills = {ScreenBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
