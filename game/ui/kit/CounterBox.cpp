/*
 * Stores the number even when there is no text to show it.
 */
#include "game/ui/kit/CounterBox.h"

namespace game {

void CounterBox::SetValue(long long value) {
    value_ = value;
    if (auto* t = text.Get()) t->text = std::to_string(value);
}

}  // namespace game
