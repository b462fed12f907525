/*
 * Turns an outline of corners into convex pieces and then into Box2D polygon shapes. Split drops
 * repeated corners first, because the area and turn tests work on neighbouring corners, then makes
 * the winding counter-clockwise, which the convexity test and Triangulate rely on. BuildShapes
 * runs Split on the stored points in local units and applies offset and scale afterwards, so each
 * piece is checked again for corners and area that scaling has shrunk away.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, so (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a corner that only
// touches a candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; empty when no ear is found (crossing edges).
std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& p) {
    std::vector<std::vector<Vec2>> out;
    // Indices into p of the corners not yet cut off; each clip removes one, so an outline of 6
    // corners ends as 4 triangles.
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    while (idx.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size() && !clipped; ++i) {
            size_t ip = idx[(i + idx.size() - 1) % idx.size()], ic = idx[i], in = idx[(i + 1) % idx.size()];
            Vec2 a = p[ip], b = p[ic], c = p[in];
            if (Cross(a, b, c) <= 1e-7f) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t k : idx)
                if (k != ip && k != ic && k != in && InTriangle(p[k], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    out.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return out;
}

}  // namespace

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Rebuild();
}

std::vector<std::vector<Vec2>> PolygonCollider::Split(const std::vector<Vec2>& outline) {
    std::vector<Vec2> p;
    for (Vec2 v : outline)
        if (p.empty() || (v - p.back()).Length() > 1e-4f) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).Length() <= 1e-4f) p.pop_back();
    if (p.size() < 3) return {};
    float area = SignedArea(p);
    if (std::fabs(area) < 1e-6f) return {};
    if (area < 0) std::reverse(p.begin(), p.end());

    bool convex = true;
    // The small negative tolerance lets straight corners pass as convex.
    for (size_t i = 0; i < p.size() && convex; ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-7f) convex = false;
    if (!convex) return Triangulate(p);
    if (static_cast<int>(p.size()) <= b2_maxPolygonVertices) return {p};

    // A fan from the first corner: each piece is the first corner and a run of up to 7 more.
    std::vector<std::vector<Vec2>> pieces;
    const size_t run = b2_maxPolygonVertices - 1;
    for (size_t start = 1; start + 1 < p.size();) {
        // With 12 corners the first piece is corner 0 with 1 to 7 and the second is corner 0 with
        // 7 to 11; sharing corner 7 leaves no gap between them.
        size_t end = std::min(start + run - 1, p.size() - 1);
        std::vector<Vec2> piece{p[0]};
        piece.insert(piece.end(), p.begin() + static_cast<long>(start), p.begin() + static_cast<long>(end) + 1);
        pieces.push_back(std::move(piece));
        start = end;
    }
    return pieces;
}

void PolygonCollider::BuildShapes(Vec2 scale, std::vector<Shape>& out) const {
    auto pieces = Split(points_);
    if (pieces.empty()) {
        Log::Error("PolygonCollider on \"" + gameObject().name() +
                   "\": the outline has no area or crossing edges; it gets no fixture");
        return;
    }
    for (auto& piece : pieces) {
        // Pieces from Split never exceed b2_maxPolygonVertices corners, so this array is large
        // enough.
        b2Vec2 v[b2_maxPolygonVertices];
        int n = 0;
        for (Vec2 q : piece) {
            b2Vec2 w((q.x + offset().x) * scale.x, (q.y + offset().y) * scale.y);
            // Box2D welds corners closer than this and gives up on fewer than three.
            bool near = false;
            for (int k = 0; k < n; ++k)
                if (b2DistanceSquared(v[k], w) < b2_linearSlop * b2_linearSlop) near = true;
            if (!near) v[n++] = w;
        }
        if (n < 3) continue;
        float area = 0;
        for (int k = 0; k < n; ++k) area += b2Cross(v[k], v[(k + 1) % n]);
        // A negative scale on one axis reverses the winding and with it the sign of the area,
        // hence the absolute value.
        if (std::fabs(area) * 0.5f < b2_linearSlop * b2_linearSlop) continue;
        b2PolygonShape shape;
        shape.Set(v, n);
        out.emplace_back(shape);
    }
}

}  // namespace engine
