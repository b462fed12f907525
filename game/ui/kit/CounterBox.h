#pragma once

// A number in a box: the icon on the left, the value in plain decimal on one line, shrunk rather
// than wrapped or cut, so any value up to 2,147,483,647 stays inside the box.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CounterBox : public engine::Component {
  public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> icon;

    void SetValue(long long value);
    long long value() const { return value_; }

  private:
    long long value_ = 0;
};

}  // namespace game
