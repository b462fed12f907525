/*
 * Blinks an image with two delayed calls that schedule each other, so the cycle runs until both
 * are cancelled.
 */
#include "game/ui/ImageFlicker.h"

namespace game {
namespace {
constexpr float kWhiteTime = 0.25f;
constexpr float kRedTime = 0.15f;
}  // namespace

void ImageFlicker::OnCreate() { img = GetComponent<engine::Image>(); }

void ImageFlicker::Flicker() { ColorNormal(); }

void ImageFlicker::ColorNormal() {
    if (auto* i = img.Get()) i->color = engine::Color::White();
    Invoke("ColorZero", kWhiteTime, [this] { ColorZero(); });
}

void ImageFlicker::ColorZero() {
    if (auto* i = img.Get()) i->color = engine::Color::Red();
    Invoke("ColorNormal", kRedTime, [this] { ColorNormal(); });
}

void ImageFlicker::CancelFlicker() {
    // Either call may be the pending one, so both go before white is restored; otherwise the
    // blinking would resume.
    CancelInvoke("ColorNormal");
    CancelInvoke("ColorZero");
    if (auto* i = img.Get()) i->color = engine::Color::White();
}

}  // namespace game
