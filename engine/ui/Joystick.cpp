/*
 * Turns a pointer drag, keys or a gamepad stick into one vector. The drag calls only record state;
 * Step then picks the source, stores vector_ and fires the callbacks. Draw places the knob from
 * that same vector_.
 */
#include "engine/ui/Joystick.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {
Vec2 ClampLength(Vec2 v, float max) {
    float l = v.Length();
    return l > max ? v * (max / l) : v;
}
}  // namespace

bool Joystick::InPlayArea(Vec2 p) const {
    if (!GetComponent<RectTransform>()) return true;
    return ContainsCanvasPoint(p);
}

void Joystick::BeginDrag(long long id, Vec2 p) {
    pointerHeld_ = true;
    pointerId_ = id;
    origin_ = current_ = p;
}

void Joystick::Drag(Vec2 p) {
    if (pointerHeld_) current_ = p;
}

// onRelease waits for the next Step, where keys or pad still pushed keep the stick active.
void Joystick::EndDrag() { pointerHeld_ = false; }

Vec2 Joystick::ApplyDeadZone(Vec2 raw, float dz) {
    float l = raw.Length();
    if (l <= dz || l <= 0) return {};
    // With dz 0.2, a raw length of 0.6 gives 0.4 / 0.8 = 0.5.
    float scaled = std::min(1.0f, (l - dz) / (1 - dz));
    return raw * (scaled / l);
}

void Joystick::Step(Vec2 keys, Vec2 pad) {
    bool any = true;
    if (pointerHeld_)
        vector_ = radius > 0 ? ClampLength((current_ - origin_) / radius, 1) : Vec2{};
    else if (keys.x != 0 || keys.y != 0)
        vector_ = keys.Normalized();
    else if (Vec2 p = ApplyDeadZone(pad, deadZone); p.x != 0 || p.y != 0)
        vector_ = p;
    else
        any = false;
    if (any) {
        active_ = true;
        if (onMove) onMove(vector_);
    } else if (active_) {
        // State is cleared first, so onRelease already sees an idle stick.
        active_ = false;
        vector_ = {};
        if (onRelease) onRelease();
    }
}

// The input step skips disabled joysticks, so a pending release is reported here.
void Joystick::OnDisable() {
    pointerHeld_ = false;
    vector_ = {};
    if (active_) {
        active_ = false;
        if (onRelease) onRelease();
    }
}

void Joystick::Draw(const UiDrawContext& ctx) {
    if (!pointerHeld_ && !alwaysVisible) return;
    Vec2 centre = pointerHeld_ ? origin_ : restPosition;
    Vec2 knob = centre + vector_ * radius;
    Color col = DrawColor();
    auto quad = [&](const std::string& image, Vec2 c, float size) {
        ImageDraw d;
        d.image = image;
        d.color = col;
        // Press points are already in canvas units, so the element's own transform is left out.
        Corners(ctx, {}, {c.x - size / 2, c.y - size / 2, size, size}, d.corners);
        ctx.renderer.DrawImage(d);
    };
    if (!baseImage.empty()) quad(baseImage, centre, baseSize);
    if (!knobImage.empty()) quad(knobImage, knob, knobSize);
}

}  // namespace engine
