#pragma once

// How a sale's coins are shown as rising popups: at most `most` of them, as many as there are
// coins when there are fewer, so none reads +0, and together they add up to the sum (the first
// ones carry the remainder, one coin each).

#include <vector>

namespace game {

class CoinSplit {
  public:
    static std::vector<int> Of(int sum, int most);
};

}  // namespace game
