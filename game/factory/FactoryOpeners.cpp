// The screen's opener of the factory's panel, kept with the panel so the screen names no panel.

#include "game/factory/SystemFactory.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUIFactory() { OpenPanel(SystemFactory::kPath, nullptr); }

}  // namespace game
