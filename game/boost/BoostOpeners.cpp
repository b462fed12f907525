// The screen's openers of the two booster offers, kept with the panels so the screen names no panel.

#include "game/boost/SystemBooster.h"
#include "game/boost/SystemSkinBooster.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUIBooster(int _idBooster, engine::GameObject* _objectBooster) {
    OpenPanel<SystemBooster>(SystemBooster::kPath, [_idBooster, _objectBooster](SystemBooster& p) {
        p.SetBooster(_idBooster, _objectBooster);
    });
}

void IGameplayScreen::ShowUISkinBooster(int _idBooster, engine::GameObject* _objectBooster) {
    OpenPanel<SystemSkinBooster>(SystemSkinBooster::kPath, [_idBooster, _objectBooster](SystemSkinBooster& p) {
        p.SetBooster(_idBooster, _objectBooster);
    });
}

}  // namespace game
