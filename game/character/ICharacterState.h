#pragma once

// Something that takes a character into a state, and says whether it lets the character leave
// the one it is in.

#include "game/character/CharacterState.h"

namespace game {

class ICharacterState {
  public:
    virtual ~ICharacterState() = default;
    virtual void SetState(CharacterState state) = 0;
    virtual bool CheckCanChangeState(CharacterState state) = 0;
};

}  // namespace game
