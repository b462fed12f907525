#pragma once

// The states a character can be in; the numbers are part of the game's vocabulary.

#include <string>

namespace game {

enum class CharacterState {
    Idle = 0,
    Die = 1,
    Move = 2,
    Attack = 3,
    MotionLess = 4,
    Fear = 5,
    Skill = 6,
    Hit = 7,
    Jump = 8
};

// The member's own name ("Attack"), for log lines.
inline std::string CharacterStateName(CharacterState state) {
    switch (state) {
        case CharacterState::Idle:
            return "Idle";
        case CharacterState::Die:
            return "Die";
        case CharacterState::Move:
            return "Move";
        case CharacterState::Attack:
            return "Attack";
        case CharacterState::MotionLess:
            return "MotionLess";
        case CharacterState::Fear:
            return "Fear";
        case CharacterState::Skill:
            return "Skill";
        case CharacterState::Hit:
            return "Hit";
        case CharacterState::Jump:
            return "Jump";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace game
