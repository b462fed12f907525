#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Affine2 LocalMatrix(const Transform& t, Vec2 origin) {
    Vec3 p = t.localPosition(), s = t.localScale();
    return Affine2::Trs(origin + p.xy(), t.localRotation(), {s.x, s.y});
}
}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

Rect RectTransform::Resolve(const Rect& parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta,
                            Vec2* pivotInParent) {
    Vec2 lo{parent.x + aMin.x * parent.w, parent.y + aMin.y * parent.h};
    Vec2 hi{parent.x + aMax.x * parent.w, parent.y + aMax.y * parent.h};
    Vec2 size = (hi - lo) + sizeDelta;
    Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    if (pivotInParent) *pivotInParent = at;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

namespace {
// The rectangle's size of a tree's root that is not a canvas: the screen laid out at the reference size.
Vec2 RootSize(const GameObject& o) {
    auto& s = o.engine().screen();
    return Canvas::SizeFor(static_cast<float>(s.width), static_cast<float>(s.height),
                           {Canvas::kReferenceWidth, Canvas::kReferenceHeight});
}

// `parentSpace` gives the space of the object's parent; the rest is the object's own placement.
template <typename ParentSpace>
UiSpace SpaceWith(const GameObject& o, const RectTransform* rt, ParentSpace&& parentSpace) {
    if (auto* canvas = o.GetComponent<Canvas>()) {
        const Vec2 size = canvas->size();
        return {{0, 0, size.x, size.y}, {}};
    }
    const Transform* parent = o.transform().parent();
    UiSpace space;
    if (parent) {
        space = parentSpace(parent->gameObject());
    } else {
        const Vec2 size = RootSize(o);
        space = {{0, 0, size.x, size.y}, {}};
    }
    if (rt) {
        Vec2 at;
        Rect r = RectTransform::Resolve(space.rect, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition,
                                        rt->sizeDelta, &at);
        return {r, space.toCanvas * LocalMatrix(o.transform(), at)};
    }
    // A plain object keeps its parent's rectangle, moved into its own space.
    Affine2 local = LocalMatrix(o.transform(), {});
    Rect r = space.rect;
    Affine2 inv = local.Inverse();
    Vec2 p = inv.Apply({r.x, r.y});
    return {{p.x, p.y, r.w, r.h}, space.toCanvas * local};
}
}  // namespace

UiSpace RectTransform::SpaceOf(const GameObject& o) {
    return SpaceWith(o, o.GetComponent<RectTransform>(), [](const GameObject& parent) { return SpaceOf(parent); });
}

RectTransform::SpaceMemo::SpaceMemo() {
    static std::atomic<std::uint64_t> passes{0};
    pass = ++passes;
}

UiSpace RectTransform::SpaceOf(const GameObject& o, SpaceMemo& memo) {
    // Kept on the element itself: a map look-up (and a node made) per ancestor cost more than the
    // space. Plain objects between elements are worked out again from their memoised parents.
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt && rt->memoPass_ == memo.pass) return rt->memoSpace_;
    UiSpace space = SpaceWith(o, rt, [&memo](const GameObject& parent) { return SpaceOf(parent, memo); });
    if (rt) {
        rt->memoPass_ = memo.pass;
        rt->memoSpace_ = space;
    }
    return space;
}

UiSpace RectTransform::Space() const { return SpaceOf(gameObject()); }

Vec2 RectTransform::size() const {
    Rect r = rect();
    return {r.w, r.h};
}

Vec2 RectTransform::SizeBound(const GameObject& o, SpaceMemo& memo) {
    if (auto* canvas = o.GetComponent<Canvas>()) return canvas->size();
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt && rt->memoSizePass_ == memo.pass) return rt->memoSize_;
    const Transform* p = o.transform().parent();
    const Vec2 parent = p ? SizeBound(p->gameObject(), memo) : RootSize(o);
    // A plain object keeps its parent's rectangle; an element spans its anchors' share of it and
    // its size delta.
    if (!rt) return parent;
    const Vec2 size{std::fabs(rt->anchorMax.x - rt->anchorMin.x) * parent.x + std::fabs(rt->sizeDelta.x),
                    std::fabs(rt->anchorMax.y - rt->anchorMin.y) * parent.y + std::fabs(rt->sizeDelta.y)};
    rt->memoSizePass_ = memo.pass;
    rt->memoSize_ = size;
    return size;
}

Rect RectTransform::CanvasRect() const { return BoundsOf(Space()); }

Rect RectTransform::CanvasRect(SpaceMemo& memo) const { return BoundsOf(SpaceOf(gameObject(), memo)); }

Rect RectTransform::BoundsOf(const UiSpace& s) {
    Vec2 p[4] = {s.toCanvas.Apply({s.rect.x, s.rect.y}), s.toCanvas.Apply({s.rect.xMax(), s.rect.y}),
                 s.toCanvas.Apply({s.rect.xMax(), s.rect.yMax()}), s.toCanvas.Apply({s.rect.x, s.rect.yMax()})};
    float x0 = p[0].x, x1 = x0, y0 = p[0].y, y1 = y0;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsCanvasPoint(Vec2 p) const {
    UiSpace s = Space();
    return s.rect.Contains(s.toCanvas.Inverse().Apply(p));
}

}  // namespace engine
