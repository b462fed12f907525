#pragma once

// The guide arrow, aimed at the place the player chose for it: the exit, a field, the board or the
// sell area. Those places come with the map and are looked up in the scene's context each frame, so
// an arrow made before the map still finds them. A place in sight gets the arrow hovering over it,
// pointing down at it; one out of sight gets it at the edge of the view, pointing the way. Either
// way the arrow keeps to the part of the view the screen's counters and buttons leave free.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "game/player/TutorialStep.h"

namespace game {

class ArrowDirection : public engine::Component {
  public:
    // The picture, world units: its tip is the arrow object's position.
    static constexpr engine::Vec2 kSize{1.3f, 1.6f};
    static constexpr float kBobHeight = 0.35f;
    static constexpr float kBobSeconds = 0.45f;
    // Where the picture rests, below the tip; the bob brings it up to touch it.
    static constexpr engine::Vec3 kRest{0, -kSize.y / 2 - kBobHeight, 0};
    // How far in from the view's edges the arrow keeps, world units: below the coin, gem and
    // produce counters at the top, off the buttons at the sides.
    static constexpr float kInsetTop = 5.4f;
    static constexpr float kInsetBottom = 1.4f;
    static constexpr float kInsetSide = 1.9f;

    // The place pointed at, one of TutorialStep's kArrow* targets.
    int place = TutorialStep::kArrowExit;
    engine::Handle<engine::Transform> transArrow;
    // A field to harvest other than the map's main one: while set, kArrowField points at it.
    engine::Handle<engine::Transform> field;

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

    // 0 the map exit, 1 the harvest field, 2 the quest board, 3 the sell area; others keep the place.
    void SetTutorial(int id);
    // Where the current map has that place, or null.
    engine::Transform* Target() const;

    // The part of the view the arrow keeps to and the point the view is centred on; false without a
    // camera to look through.
    bool Frame(engine::Rect& frame, engine::Vec2& eye) const;
    // Puts the arrow over its target or at the frame's edge towards it (done every late update).
    void Place();
    // The last placing found the target inside the frame.
    bool overTarget() const { return overTarget_; }

  private:
    bool overTarget_ = false;
};

}  // namespace game
