#pragma once

// The rectangle of a UI element, placed in its parent's rectangle: anchors (fractions of the
// parent's rectangle), a pivot (fraction of its own), the pivot's offset from the anchors and the
// size beyond the anchors' span. The object's Transform adds its local position as an offset and
// turns and scales the element about its pivot; both pass on to the children.

#include <cstdint>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class GameObject;

// A rectangle in an element's own space (its pivot at the origin) and the map from that space to
// canvas units.
struct UiSpace {
    Rect rect;
    Affine2 toCanvas;
};

class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Fills the parent.
    void Stretch();
    // The resolved rectangle, in this element's space.
    Rect rect() const { return Space().rect; }
    Vec2 size() const;
    UiSpace Space() const;
    // Bounding box in canvas units.
    Rect CanvasRect() const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    // The child's placement inside a parent rectangle, before the child's transform: its rectangle
    // and where its pivot sits in the parent's space.
    static Rect Resolve(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                        Vec2 sizeDelta, Vec2* pivotInParent);
    // The space of any object in a UI tree; an object without a rectangle shares its parent's.
    static UiSpace SpaceOf(const GameObject& object);
    // The same, for many objects of one tree within one frame: each ancestor's space is worked out
    // once and kept in `memo`. The memo is stale as soon as anything in the tree moves.
    struct SpaceMemo {
        SpaceMemo();
        std::uint64_t pass;
    };
    static UiSpace SpaceOf(const GameObject& object, SpaceMemo& memo);
    Rect CanvasRect(SpaceMemo& memo) const;
    // At least the width and height of the object's rectangle (in its own space), found from
    // sizes alone: no placement is worked out. Ancestors' bounds are kept in `memo`.
    static Vec2 SizeBound(const GameObject& object, SpaceMemo& memo);

  private:
    static Rect BoundsOf(const UiSpace& space);
    // What the last memo asking for this element's space was told.
    mutable std::uint64_t memoPass_ = 0;
    mutable UiSpace memoSpace_;
    mutable std::uint64_t memoSizePass_ = 0;
    mutable Vec2 memoSize_;
};

}  // namespace engine
