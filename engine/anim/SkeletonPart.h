#pragma once

// One image of a posed skeleton, ready for any renderer. Items come in slot (draw) order.

#include <array>
#include <string>

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"
#include "engine/render/ImageRef.h"

namespace engine {

struct SkeletonPart {
    ImageRef image;  // relative to the assets folder
    Affine2 world;   // attachment space (world units, origin at the pivot, y up) to skeleton space
    float width = 1, height = 1;
    Vec2 pivot{0.5f, 0.5f};  // fractions of the image from its top-left corner
    Color color;             // skeleton colour * slot colour * attachment tint

    // Where the image point (u, v) lands; u, v in [0, 1] from the image's top-left corner.
    Vec2 ImageToWorld(float u, float v) const { return world.Apply({(u - pivot.x) * width, (pivot.y - v) * height}); }
    // Top-left, top-right, bottom-right, bottom-left corners of the image.
    std::array<Vec2, 4> Corners() const {
        return {ImageToWorld(0, 0), ImageToWorld(1, 0), ImageToWorld(1, 1), ImageToWorld(0, 1)};
    }
};

}  // namespace engine
