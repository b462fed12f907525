// The screen's opener of the settings, kept with the panel so the screen names no panel.

#include "game/setting/SystemSetting.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUISetting() { OpenPanel(SystemSetting::kPath, nullptr); }

}  // namespace game
