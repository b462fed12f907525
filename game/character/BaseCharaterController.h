#pragma once

// Base of a character that handles its own states: reaches the state table, the animation player
// and the skeletal figure on its own object.

#include "engine/anim/SkeletonAnimation.h"
#include "game/character/CharacterStateController.h"
#include "game/character/IAnimation.h"
#include "game/character/ICharacterState.h"
#include "game/core/InterfaceHandle.h"
#include "game/core/Singleton.h"

namespace game {

class BaseCharaterController : public BaseMainComponent<CharacterStateController>, public ICharacterState {
  public:
    InterfaceHandle<IAnimation> animator;
    engine::Handle<engine::SkeletonAnimation> skeletalAnimation;

    IAnimation* Animator();
    engine::SkeletonAnimation* SkeletonAnim();

    bool CheckCanChangeState(CharacterState state) override = 0;
    void SetState(CharacterState state) override = 0;
};

}  // namespace game
