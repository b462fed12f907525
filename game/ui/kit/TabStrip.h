#pragma once

// The tab row of a tabbed panel and the pages it switches between. The open tab is greyed a little
// (kChosen) and deaf to presses, so it reads as pushed in; the rest stay plain and pressable. A
// press on tab i calls onTab(i), the panel's handler, which plays the sound and calls Select.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace game {

class TabStrip : public engine::Component {
  public:
    static constexpr engine::Color kChosen{0.8f, 0.8f, 0.8f, 0.8f};
    static constexpr engine::Color kOther{1, 1, 1, 1};

    std::vector<engine::Handle<engine::Button>> buttonAll;
    std::vector<engine::Handle<engine::GameObject>> systemAll;
    std::function<void(int id)> onTab;

    // Shows page id alone and marks its tab as the chosen one; an id without a tab shows no page.
    void Select(int id);
    // -1 before the first Select.
    int selected() const { return selected_; }

  private:
    int selected_ = -1;
};

}  // namespace game
