#pragma once

// Told by a transform when its world placement may have changed (it, or a parent, moved, turned or
// scaled) and when its object's layer changed, so a listener can keep a derived copy (a physics
// body) up to date without looking at every transform every frame. A transform that is already
// out of date says nothing more until its world placement is computed again.

namespace engine {

class TransformListener {
  public:
    virtual void TransformChanged() = 0;

  protected:
    ~TransformListener() = default;
};

}  // namespace engine
