/*
 * Caches the draw order of a drawable's sorting layer and computes the bounding boxes of placed
 * rectangles.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace engine {

int Drawable::SortingLayerOrder() const {
    // The flag forces the first lookup whatever the name is.
    if (!layerResolved_ || sortingLayer != resolvedLayer_) {
        resolvedLayer_ = sortingLayer;
        layerOrder_ = SortingLayers::Order(sortingLayer);
        layerResolved_ = true;
    }
    return layerOrder_;
}

Rect ItemBounds(const DrawItem& item) { return PlacedBounds(item.matrix, item.size, item.pivot); }

Rect PlacedBounds(const Affine2& matrix, Vec2 size, Vec2 pivot) {
    // Width 2 with pivot 0.5 spans -1 to 1.
    float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    Vec2 p[4] = {matrix.Apply({x0, y0}), matrix.Apply({x1, y0}), matrix.Apply({x1, y1}), matrix.Apply({x0, y1})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    // Rotation or a flip can make any corner the outermost, so all four are compared.
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
