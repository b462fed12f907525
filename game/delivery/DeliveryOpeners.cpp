// The screen's opener of the hiring panel, kept with the panel so the screen names no panel.

#include "game/delivery/SystemDelivery.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUIDelivery(int _idDelivery) {
    OpenPanel<SystemDelivery>(SystemDelivery::kPath, [_idDelivery](SystemDelivery& p) { p.SetDelivery(_idDelivery); });
}

}  // namespace game
