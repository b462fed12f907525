/*
 * Plays the animation for each state and turns a walking direction into a facing and a walk
 * animation. OnCreate enters this object in the state table as the handler of Idle, Move, Jump and
 * Die; the table then calls CheckCanChangeState and SetState. Walking animations come from
 * SetDirection through UpdateState, not from the Move state itself.
 */
#include "game/character/CharacterGameController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/MoveController.h"

namespace game {

namespace {
constexpr float kZero = 1e-5f;
}

game::MoveController* CharacterGameController::MoveController() {
    if (!moveController.Get()) {
        engine::Transform* parent = transform().parent();
        engine::GameObject& walker = parent ? parent->gameObject() : gameObject();
        // Added to the parent, so moving it carries the figure along; the figure only turns
        // itself.
        moveController = walker.AddComponent<game::MoveController>();
    }
    return moveController.Get();
}

bool CharacterGameController::CheckCanChangeState(CharacterState) {
    auto* main = Main();
    // The table asks before it changes its state, so this still sees the state being left.
    return !main || main->CurrentState() != CharacterState::Die;
}

void CharacterGameController::SetState(CharacterState state) { ChangeAnimation(state); }

void CharacterGameController::SetDirection(engine::Vec3 value) {
    direction = value;
    UpdateState(value);
}

void CharacterGameController::OnCreate() {
    auto* main = Main();
    if (!main) return;
    for (CharacterState s : {CharacterState::Idle, CharacterState::Move, CharacterState::Jump, CharacterState::Die})
        main->AddCharaterState(s, this);
}

void CharacterGameController::ChangeAnimation(CharacterState state) {
    IAnimation* anim = Animator();
    if (!anim) return;
    // The handlers call the overriding hooks, if this character is still there.
    engine::Handle<CharacterGameController> self(this);
    switch (state) {
        case CharacterState::Idle:
            anim->Play("Idle", 0, true);
            break;
        case CharacterState::Jump:
            // Handlers are one-shot, so they are set anew for each jump. If Die cuts in, its end
            // handler replaces this one and EndAnimJump isn't called for that jump.
            anim->SetEndEvent([self] {
                if (auto* me = self.Get()) me->EndAnimJump();
            });
            anim->SetEvent("Effect_Water", [self] {
                if (auto* me = self.Get()) me->EventAnimJump();
            });
            anim->Play("Jump", 0, false);
            break;
        case CharacterState::Die:
            anim->SetEndEvent([self] {
                if (auto* me = self.Get()) me->EndAnimDie();
            });
            anim->Play("Die", 0, false);
            break;
        // Move lands here on purpose of the split: its animation depends on the direction, which
        // UpdateState handles.
        default:
            break;
    }
}

void CharacterGameController::Face(bool left) {
    transform().SetLocalEulerAngles({0, left ? 180.0f : 0.0f, 0});
    // Drawing turns about z only: the figure itself shows the mirror.
    if (auto* s = SkeletonAnim()) s->SetFlipX(left);
}

void CharacterGameController::UpdateState(engine::Vec3 d) {
    // Standing still only clears moveState; the animation stays until a state change such as Idle
    // replaces it.
    if (d.Length() < kZero) {
        moveState = MoveState::None;
        return;
    }
    IAnimation* anim = Animator();
    if (d.y > 0) moveState = MoveState::Up;
    if (d.y < 0) moveState = MoveState::Down;
    bool upright = anim && (anim->CheckAnim("Move up") || anim->CheckAnim("Move down"));
    // Sideways wins when it is the larger part, or when the figure has no vertical walk. With
    // (0.3, 0.8), a figure that has "Move up" goes Up; one with neither vertical walk goes Right.
    if (d.y == 0 || std::fabs(d.x) > std::fabs(d.y) || !upright)
        moveState = d.x > 0 ? MoveState::Right : MoveState::Left;
    switch (moveState) {
        case MoveState::Up:
            if (anim && anim->CheckAnim("Move up")) {
                anim->Play("Move up", 0, true);
                return;
            }
            // Reached when the figure has only the other vertical walk: it plays the plain "Move"
            // and keeps its facing.
            break;
        case MoveState::Down:
            if (anim && anim->CheckAnim("Move down")) {
                anim->Play("Move down", 0, true);
                return;
            }
            break;
        case MoveState::Left:
            Face(true);
            break;
        case MoveState::Right:
            Face(false);
            break;
        default:
            break;
    }
    // Shared by sideways walks and by vertical ones without an animation of their own.
    if (anim) anim->Play("Move", 0, true);
}

}  // namespace game
