/*
 * Moves a popup by tweens: one lifts the object and destroys it at the end, another fades its
 * label on the way. Start acts only on the pulsing type; the rising kind stays where it is until
 * Fly or Fly2 is called. Both callbacks go through handles, since the popup or its label may be
 * gone when they run.
 */
#include "game/ui/MotionGame.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/timing/Tweens.h"

namespace game {
namespace {
constexpr float kRise = 3;
constexpr float kFadeAlpha = 0.3f;
constexpr float kFadeDelay = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulsePeriod = 1;
constexpr const char* kUnlockTerm = "Upgrade/Unlock_Feature";
}  // namespace

void MotionGame::Start() {
    if (type != kTypePulse) return;
    engine::Tweens::Scale(transform(), kPulseScale, kPulsePeriod)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MotionGame::Fly() { Rise(1.0f, 0.5f); }

void MotionGame::Fly2() { Rise(1.5f, 1.2f); }

// The fade waits 0.5 s whatever the duration. For Fly it ends with the rise, 0.5 + 0.5 = 1 s; for
// Fly2 it would run to 0.5 + 1.2 = 1.7 s, but the object is destroyed at 1.5 s.
void MotionGame::Rise(float duration, float fadeDuration) {
    engine::Handle<MotionGame> self(this);
    engine::Tweens::MoveY(transform(), transform().position().y + kRise, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (auto* m = self.Get()) m->DestroyObject();
        });
    if (auto* t = text.Get()) {
        engine::Handle<engine::Text> label(t);
        // With the label gone the getter answers a default colour and the setter does nothing.
        engine::Tweens::FadeAlpha([label] { return label ? label->color : engine::Color{}; },
                                  [label](engine::Color c) {
                                      if (auto* l = label.Get()) l->color = c;
                                  },
                                  kFadeAlpha, fadeDuration, engine::Handle<engine::Tracked>(t))
            .SetDelay(kFadeDelay);
    }
}

void MotionGame::SetText(int price) {
    if (auto* t = text.Get()) t->text = std::string("+").append(std::to_string(price));
}

void MotionGame::SetTextUnlock(int level) {
    auto* t = text.Get();
    if (!t) return;
    // Without a term table the term itself shows, as missing texts do everywhere.
    auto* loc = engine().GetService<engine::Localization>();
    t->text = loc ? loc->Format(kUnlockTerm, level)
                  : engine::Localization::ReplacePlaceholder(kUnlockTerm, std::to_string(level));
}

void MotionGame::DestroyObject() { engine().Destroy(&gameObject()); }

}  // namespace game
