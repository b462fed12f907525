/*
 * Counts completions of a skeletal animation through a listener and destroys the object.
 */
#include "game/ui/FinishAnim.h"

#include "engine/core/Engine.h"

namespace game {

void FinishAnim::Start() {
    countAnim = 0;
    auto* anim = skeletonAnim.Get();
    if (!anim) return;
    engine::Handle<FinishAnim> self(this);
    anim->AddCompleteListener([self](engine::TrackEntry&) {
        if (auto* f = self.Get()) f->AnimationComplete();
    });
}

void FinishAnim::AnimationComplete() {
    // Tested before the increment, so maxAnim 2 destroys on the third completion.
    if (countAnim >= maxAnim) engine().Destroy(&gameObject());
    countAnim += 1;
}

}  // namespace game
