// The screen's opener of the upgrade hut's panel, kept with the panel so the screen names no panel.

#include "game/ui/IGameplayScreen.h"
#include "game/upgrade/SystemUpgrade.h"

namespace game {

void IGameplayScreen::ShowUIUpgrade() { OpenPanel(SystemUpgrade::kPath, nullptr); }

}  // namespace game
