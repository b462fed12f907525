#include "game/boost/BoosterArea.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/boost/BoosterDrop.h"
#include "game/boost/BoosterOffer.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
// The player can brush a box again while its offer is still up; a second panel under the first
// would keep offering what the first one gave.
bool OnOffer(engine::GameObject& drop) {
    for (BoosterOffer* offer : drop.engine().FindAll<BoosterOffer>())
        if (offer->objectBooster.Get() == &drop) return true;
    return false;
}

// The box to offer, or null for no box or one already on offer.
BoosterDrop* ToOffer(engine::GameObject& drop) {
    auto* box = drop.GetComponent<BoosterDrop>();
    return box && !OnOffer(drop) ? box : nullptr;
}
}  // namespace

void BoosterArea::TouchBooster(GameplayContext& context, engine::GameObject& drop) {
    auto* box = ToOffer(drop);
    auto* screen = context.screen.Get();
    if (box && screen) screen->ShowUIBooster(box->id, &drop);
}

void BoosterArea::TouchSkinBooster(GameplayContext& context, engine::GameObject& drop) {
    auto* box = ToOffer(drop);
    auto* screen = context.screen.Get();
    if (box && screen) screen->ShowUISkinBooster(box->id, &drop);
}

}  // namespace game
