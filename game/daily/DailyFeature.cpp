#include "game/daily/DailyFeature.h"

#include "game/daily/DailyReward.h"
#include "game/daily/DailyRewardTemplate.h"
#include "game/daily/DailyTuning.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void DailyFeature::Register() {
    Feature f;
    f.name = "daily";
    f.panels = {{DailyReward::kPath, PanelPlace::Middle,
                 [](engine::GameObject& root) { DailyRewardTemplate::Build(root); },
                 [](IGameplayScreen& screen) { screen.ShowUIDailyReward(); }}};
    f.tuning = {{{"daily.json"}, [](const std::filesystem::path& dir) { DailyTuning::LoadFrom(dir); }}};
    Features::Add(std::move(f));
}

}  // namespace game
