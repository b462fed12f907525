#pragma once

// A message box for a fault the player must see before the window goes (a broken data file). Does
// nothing where no display can show one.

#include <string>

namespace engine {

void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace engine
