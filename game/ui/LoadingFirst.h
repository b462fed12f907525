#pragma once

// Logic of the start screen: sets the saved language (on a first launch, one chosen from what the
// device uses), moves the daily reward on when the date changes, and opens "Loading" when tapped.

#include <string>

#include "engine/core/Component.h"

namespace game {

class LoadingFirst : public engine::Component {
  public:
    void Start() override;
    void checkLanguage();
    void RefreshNewDay();
    void OnclickTapToStart();

    // Where the device language comes from; tests replace it.
    static std::string (*deviceLanguage)();
};

}  // namespace game
