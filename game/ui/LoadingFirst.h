#pragma once

// The start screen's logic: applies the saved language (or picks one from the device's on the first
// launch), rolls the daily reward over on a new day, and opens "Loading" on a tap.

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
