#include "engine/render/Drawable.h"

#include <algorithm>

namespace engine {

Rect ItemBounds(const DrawItem& item) {
    float x0 = -item.pivot.x * item.size.x, x1 = x0 + item.size.x;
    float y0 = -item.pivot.y * item.size.y, y1 = y0 + item.size.y;
    Vec2 p[4] = {item.matrix.Apply({x0, y0}), item.matrix.Apply({x1, y0}), item.matrix.Apply({x1, y1}),
                 item.matrix.Apply({x0, y1})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
