/*
 * Blinks a sprite through two methods that schedule each other: white for 0.25 seconds, red for
 * 0.15, a cycle of 0.4 until CancelFlicker. The calls are cancelled by name, so the names there
 * must match those given to Invoke.
 */
#include "game/harvest/BladeFlickerController.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float kWhiteSeconds = 0.25f;
constexpr float kRedSeconds = 0.15f;
}  // namespace

void BladeFlickerController::OnCreate() { spriteRender = GetComponent<engine::SpriteRenderer>(); }

void BladeFlickerController::ColorNormal() {
    if (auto* s = spriteRender.Get()) s->color = engine::Color::White();
    blinking_ = true;
    Invoke("ColorZero", kWhiteSeconds, [this] { ColorZero(); });
}

void BladeFlickerController::ColorZero() {
    if (auto* s = spriteRender.Get()) s->color = engine::Color::Red();
    blinking_ = true;
    Invoke("ColorNormal", kRedSeconds, [this] { ColorNormal(); });
}

void BladeFlickerController::Flicker() { ColorNormal(); }

void BladeFlickerController::CancelFlicker() {
    if (blinking_) {
        CancelInvoke("ColorNormal");
        CancelInvoke("ColorZero");
        blinking_ = false;
    }
    // Runs even when nothing was scheduled, so the blade ends up white in either case.
    if (auto* s = spriteRender.Get()) s->color = engine::Color::White();
}

}  // namespace game
