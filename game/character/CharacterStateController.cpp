/*
 * Passes a state request to the handler registered for it, once the current handler agrees to let
 * go.
 */
#include "game/character/CharacterStateController.h"

#include "engine/core/Log.h"

namespace game {

void CharacterStateController::AddCharaterState(CharacterState state, ICharacterState* character) {
    dic_CharaterState[state] = character;
}

void CharacterStateController::SetState(CharacterState state) {
    auto it = dic_CharaterState.find(state);
    if (it == dic_CharaterState.end() || !it->second) {
        engine::Log::Error("Don't Add State " + CharacterStateName(state));
        return;
    }
    // The table starts in Idle, so a first request for Idle calls no handler.
    if (state == currentState) return;
    if (currentCharacter && !currentCharacter->CheckCanChangeState(state)) return;
    // Recorded first, so the handler already sees the new state.
    currentState = state;
    currentCharacter = it->second;
    currentCharacter->SetState(state);
}

}  // namespace game
