#pragma once

// A character's state table: which handler takes each state, and the state it is in. A change goes
// to the state's handler unless the current handler refuses to let go.

#include <map>

#include "engine/core/Component.h"
#include "game/character/ICharacterState.h"

namespace game {

class CharacterStateController : public engine::Component {
  public:
    CharacterState currentState = CharacterState::Idle;
    std::map<CharacterState, ICharacterState*> dic_CharaterState;
    ICharacterState* currentCharacter = nullptr;

    CharacterState CurrentState() const { return currentState; }
    // Replaces an earlier handler of the same state. The handler lives on this object.
    void AddCharaterState(CharacterState state, ICharacterState* character);
    void SetState(CharacterState state);
};

}  // namespace game
