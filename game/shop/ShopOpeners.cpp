// The screen's opener of the shop, kept with the panel so the screen names no panel.

#include "game/shop/SystemShop.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUIShop() { OpenPanel(SystemShop::kPath, nullptr); }

}  // namespace game
