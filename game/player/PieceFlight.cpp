/*
 * Runs the two halves of a flight as tweens. The completion callbacks hold handles, not pointers,
 * so a piece destroyed in the air reads as null at the end.
 */
#include "game/player/PieceFlight.h"

#include "engine/core/Engine.h"
#include "engine/timing/Tweens.h"

namespace game {

bool PieceFlight::HopOut(engine::Engine& e, const std::string& path, engine::Vec3 from, float rotation,
                         engine::Vec3 spot, float power, float seconds, Landed landed) {
    engine::GameObject* piece = e.Instantiate(path, from, rotation);
    if (!piece) return false;
    engine::Handle<engine::GameObject> handle = piece;
    engine::Tweens::Jump(piece->transform(), spot, power, 1, seconds)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([handle, landed = std::move(landed)] { landed(handle); });
    return true;
}

void PieceFlight::JumpInto(engine::Handle<engine::GameObject> piece, engine::Handle<engine::Transform> target,
                           float power, float seconds, std::function<void()> arrived) {
    engine::GameObject* p = piece.Get();
    if (!p) return;
    engine::Transform* into = target.Get();
    // On this path, as with a missing piece, `arrived` does not run.
    if (!into) {
        p->engine().Destroy(p);
        return;
    }
    // As a child, the piece aims at local zero and so keeps heading for a target that moves.
    p->transform().SetParent(into, true);
    engine::Tweens::LocalJump(p->transform(), {0, 0, 0}, power, 1, seconds)
        .OnComplete([piece, arrived = std::move(arrived)] {
            // Runs before the piece is destroyed, and even if it is already gone.
            if (arrived) arrived();
            if (auto* gone = piece.Get()) gone->engine().Destroy(gone);
        });
}

}  // namespace game
