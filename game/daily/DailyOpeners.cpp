// The screen's opener of the reward calendar, kept with the panel so the screen names no panel.

#include "game/daily/DailyReward.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUIDailyReward() { OpenPanel(DailyReward::kPath, nullptr); }

}  // namespace game
