#pragma once

// The box of a borrowed skin: a booster box whose object is tagged "BoosterSkin", its id choosing
// the skin (0: skin 7, 1: skin 9).

#include "game/boost/BoosterDrop.h"

namespace game {

class BoosterSkinDrop : public BoosterDrop {};

}  // namespace game
