#pragma once

// A character that idles, walks, jumps and dies on its skeletal figure. A direction picks the walk
// animation and the facing; the character's parent object is what walks. Die is final: once in it,
// the character refuses every other state.

#include "engine/core/Math.h"
#include "game/character/BaseCharaterController.h"

namespace game {

class MoveController;

class CharacterGameController : public BaseCharaterController {
  public:
    enum class MoveState { Up = 0, Down = 1, Left = 2, Right = 3, Back = 4, Forward = 5, None = 6 };

    engine::Handle<game::MoveController> moveController;
    MoveState moveState = MoveState::None;
    engine::Vec3 direction;

    // The mover of the parent object (of this object when it has none), added on first use.
    game::MoveController* MoveController();

    bool CheckCanChangeState(CharacterState state) override;
    void SetState(CharacterState state) override;
    virtual engine::Vec3 Direction() const { return direction; }
    virtual void SetDirection(engine::Vec3 value);
    void OnCreate() override;
    virtual void ChangeAnimation(CharacterState state);
    virtual void EndAnimDie() {}
    virtual void EventAnimJump() {}
    virtual void EndAnimJump() {}

    void UpdateState(engine::Vec3 d);

  private:
    void Face(bool left);
};

}  // namespace game
