#pragma once

// What a button tells the focus navigator about itself beyond what it looks like: whether it is
// the one that backs out of its panel (Esc and the pad's B press it, and a panel's first focus
// passes it by), whether the keys and the pad should pass it by altogether, and where its label
// is when that is not the button's own box (a whole-screen tap area and its caption).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class FocusHint : public Component {
  public:
    bool cancel = false;
    bool skip = false;
    // The pad's badge sits on this object's corner; empty: the button's.
    Handle<GameObject> badgeAt;
};

}  // namespace engine
