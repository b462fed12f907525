/*
 * Sets off the scale and fade tweens of an effect when its component starts.
 */
#include "game/boss/EffectPuff.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"

namespace game {

void EffectPuff::Start() {
    // The tween is told only its end, so the starting scale has to be on the transform first.
    transform().SetLocalScale({startScale, startScale, 1});
    engine::Tweens::Scale(transform(), {endScale, endScale, 1}, seconds).SetEase(engine::Ease::OutSine);
    for (auto* s : gameObject().GetComponents<engine::SpriteRenderer>()) {
        // The callbacks hold a handle, not the raw pointer, and check it on each use in case the
        // sprite is gone.
        engine::Handle<engine::SpriteRenderer> h(s);
        engine::Tweens::FadeAlpha([h] { return h ? h->color : engine::Color::White(); },
                                  [h](engine::Color c) {
                                      if (auto* r = h.Get()) r->color = c;
                                  },
                                  0, seconds, engine::Handle<engine::Tracked>(s))
            .SetEase(engine::Ease::Linear);
    }
}

}  // namespace game
