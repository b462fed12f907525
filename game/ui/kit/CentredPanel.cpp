/*
 * Runs one scale tween at a time on the board, growing it on the way in and shrinking it before
 * the panel is destroyed.
 */
#include "game/ui/kit/CentredPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"

namespace game {

void CentredPanel::AnimStart() {
    auto* b = board.Get();
    if (!b) return;
    scale_.Kill();
    b->SetLocalScale({kSmallScale, kSmallScale, kSmallScale});
    scale_ = engine::Tweens::Scale(*b, 1.0f, kInTime).SetEase(engine::Ease::OutSine);
}

void CentredPanel::AnimEnd() {
    if (closing_) return;
    closing_ = true;
    engine::Handle<CentredPanel> self(this);
    auto* b = board.Get();
    // Without a board there is nothing to shrink, so the panel goes at once.
    if (!b) {
        DestroyObject();
        return;
    }
    // The shrink starts from whatever size the pop-in had reached.
    scale_.Kill();
    scale_ = engine::Tweens::Scale(*b, kSmallScale, kOutTime).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (auto* p = self.Get()) p->DestroyObject();
    });
}

void CentredPanel::DestroyObject() { engine().Destroy(&gameObject()); }

}  // namespace game
