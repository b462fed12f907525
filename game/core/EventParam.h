#pragma once

// The payload an EventManager listener receives.

#include <any>
#include <string>

namespace game {

class EventParam {
  public:
    std::any data;
    std::any data2;
    std::string key;
};

}  // namespace game
