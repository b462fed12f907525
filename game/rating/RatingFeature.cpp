#include "game/rating/RatingFeature.h"

#include "game/rating/RatingBotSkill.h"
#include "game/rating/RatingPanel.h"
#include "game/rating/RatingTemplate.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void RatingFeature::Register() {
    Feature f;
    f.name = "rating";
    // Opened by name (--panel) it shows as the prompt would, answering nobody.
    f.panels = {{RatingPanel::kPath, PanelPlace::Middle, &RatingTemplate::Build,
                 [](IGameplayScreen& screen) { screen.OpenPanel(RatingPanel::kPath, nullptr); }}};
    f.botSkills = {RatingBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
