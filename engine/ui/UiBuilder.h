#pragma once

// Short hands for building UI trees in code: a canvas, a rectangle under a parent, and the usual
// widgets on it.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;

namespace ui {

// A canvas object filling the screen.
GameObject* MakeCanvas(GameObject* parent, const std::string& name, int sortingOrder = 0);
// A rectangle with anchors, pivot at the centre unless given, position and size in canvas units.
GameObject* MakeRect(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                     Vec2 sizeDelta, Vec2 pivot = {0.5f, 0.5f});
GameObject* MakeFull(GameObject* parent, const std::string& name);
Image* AddImage(GameObject* o, const std::string& sprite, Color color = Color::White());
Text* AddText(GameObject* o, const std::string& text, float fontSize, Color color = Color::White());
Button* AddButton(GameObject* o);

}  // namespace ui
}  // namespace engine
