/*
 * Turns each draw call into a DrawRecord instead of pixels. BeginFrame empties the list, the three
 * draw methods append to it in call order, and Find searches it by name, so a frame's records stay
 * readable until the next BeginFrame. Box fills the part of a record that all three share.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace engine {
namespace {
DrawRecord Box(DrawRecord::Kind kind, const std::string& name, const Vec2* points, size_t n, Color color) {
    DrawRecord r;
    r.kind = kind;
    r.image = name;
    r.color = color;
    // A mesh may have no vertices; points[0] must not be read then, and the box stays zero.
    if (n == 0) return r;
    // Points (10, 20) and (30, 5) give x 10, y 5, w 20, h 15.
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, points[i].x);
        x1 = std::max(x1, points[i].x);
        y0 = std::min(y0, points[i].y);
        y1 = std::max(y1, points[i].y);
    }
    r.x = x0;
    r.y = y0;
    r.w = x1 - x0;
    r.h = y1 - y0;
    return r;
}
}  // namespace

void NullRenderer::BeginFrame(Color clear) {
    clear_ = clear;
    records_.clear();
}

void NullRenderer::DrawImage(const ImageDraw& draw) {
    DrawRecord r = Box(DrawRecord::Kind::Image, draw.image.str(), draw.corners, 4, draw.color);
    std::copy(draw.corners, draw.corners + 4, r.corners);
    records_.push_back(r);
}

void NullRenderer::DrawMesh(const MeshDraw& draw) {
    std::vector<Vec2> points;
    for (auto& v : draw.vertices) points.push_back(v.position);
    records_.push_back(Box(DrawRecord::Kind::Mesh, draw.image.str(), points.data(), points.size(), draw.color));
}

void NullRenderer::DrawSurface(const SurfaceDraw& draw) {
    DrawRecord r = Box(DrawRecord::Kind::Surface, draw.label, draw.corners, 4, draw.color);
    std::copy(draw.corners, draw.corners + 4, r.corners);
    records_.push_back(r);
}

std::vector<DrawRecord> NullRenderer::Find(const std::string& name) const {
    std::vector<DrawRecord> out;
    for (auto& r : records_)
        if (r.image == name) out.push_back(r);
    return out;
}

}  // namespace engine
