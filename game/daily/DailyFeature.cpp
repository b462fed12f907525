#include "game/daily/DailyFeature.h"

#include "game/daily/DailyRewardTemplate.h"
#include "game/daily/DailyTuning.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/Features.h"

namespace game {

void DailyFeature::Register() {
    Feature f;
    f.name = "daily";
    f.panels = {{UIGameplay::kPanelDailyReward, [](engine::GameObject& root) { DailyRewardTemplate::Build(root); },
                 [](IGameplayScreen& screen) { screen.ShowUIDailyReward(); }}};
    f.tuning = {TuningLoader::Keeping<DailyTuning>({"daily.json"})};
    Features::Add(std::move(f));
}

}  // namespace game
