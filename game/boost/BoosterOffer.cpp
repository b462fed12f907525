/*
 * Handles the shared opening, closing and box removal of the offers; the closing() check makes a
 * repeated close do nothing.
 */
#include "game/boost/BoosterOffer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game {

void BoosterOffer::Start() { SlideIn(kShortY, Dim::NoBlades); }

void BoosterOffer::DestroyBox() {
    if (auto* box = objectBooster.Get()) engine().Destroy(box);
}

void BoosterOffer::OnclickClose() {
    if (closing()) return;
    AudioBtnAll();
    SlideOut();
}

}  // namespace game
