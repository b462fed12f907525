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
    Invoke("ColorZero", kWhiteSeconds, [this] { ColorZero(); });
}

void BladeFlickerController::ColorZero() {
    if (auto* s = spriteRender.Get()) s->color = engine::Color::Red();
    Invoke("ColorNormal", kRedSeconds, [this] { ColorNormal(); });
}

void BladeFlickerController::Flicker() { ColorNormal(); }

void BladeFlickerController::CancelFlicker() {
    CancelInvoke("ColorNormal");
    CancelInvoke("ColorZero");
    if (auto* s = spriteRender.Get()) s->color = engine::Color::White();
}

}  // namespace game
