#include "game/ui/ObjectAspectRatio.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace game {

float ObjectAspectRatio::RoundedRatio(int width, int height) {
    if (width == 0) return 0;
    float r = static_cast<float>(height) / static_cast<float>(width);
    // The single-precision ratio is rounded in double and compared back in single precision, so
    // 2.25 (exact) rounds to 2.2 while 2.35f (just under 2.35) rounds to 2.3. nearbyint follows the
    // default round-half-to-even mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(r) * 10.0) / 10.0);
}

engine::Vec2 ObjectAspectRatio::SizeFor(float r) {
    if (r == 1.2f) return {1550, 2990};
    if (r == 1.3f) return {1450, 2890};
    if (r == 1.5f) return {1280, 2560};
    if (r == 2.0f) return {1100, 2200};
    if (r == 2.1f) return {1140, 2300};
    if (r == 2.2f) return {1200, 2500};
    if (r >= 2.3f) return {1200, 2560};
    return {1080, 2160};
}

void ObjectAspectRatio::SetAspectRatioSelectMap() {
    auto* rect = objectScale.Get();
    if (!rect) return;
    const auto& s = engine().screen();
    rect->sizeDelta = SizeFor(RoundedRatio(s.width, s.height));
}

}  // namespace game
