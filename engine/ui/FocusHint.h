#pragma once

// What a button tells the focus navigator about itself beyond what it looks like: whether it is
// the one that backs out of its panel (Esc and the pad's B press it, and a panel's first focus
// passes it by), or whether the keys and the pad should pass it by altogether.

#include "engine/core/Component.h"

namespace engine {

class FocusHint : public Component {
  public:
    bool cancel = false;
    bool skip = false;
};

}  // namespace engine
