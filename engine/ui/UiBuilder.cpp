/*
 * Creates UI objects and sets the starting values of their components. MakeCanvas gives the root,
 * MakeRect and MakeFull hang rectangles under it, and the Add functions put a widget on an object
 * that already exists and return it for further setup.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

GameObject* MakeCanvas(GameObject* parent, const std::string& name, int sortingOrder) {
    // Without a parent the canvas becomes a root object of the current engine; MakeRect has no
    // such fallback and needs a parent.
    Engine& e = parent ? parent->engine() : Engine::Current();
    GameObject* o = e.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
}

GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                     Vec2 sizeDelta, Vec2 pivot) {
    GameObject* o = parent->engine().CreateObject(name, &parent->transform());
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->pivot = pivot;
    r->anchoredPosition = anchoredPosition;
    r->sizeDelta = sizeDelta;
    return o;
}

// Anchors at 0 and 1 with no offset or extra size make the rectangle follow its parent's edges.
GameObject* MakeFull(GameObject* parent, const std::string& name) {
    return MakeRect(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Image* AddImage(GameObject* o, const std::string& sprite, Color color) {
    auto* img = o->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

Text* AddText(GameObject* o, const std::string& text, float fontSize, Color color) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    // Keeps a label from taking the pointer hits meant for the button it lies on.
    t->raycastTarget = false;
    return t;
}

Button* AddButton(GameObject* o) { return o->AddComponent<Button>(); }

}  // namespace engine::ui
