/*
 * Splits a sum into near-equal parts: 7 over at most 3 gives 3, 2, 2; non-positive input gives
 * none.
 */
#include "game/player/CoinSplit.h"

#include <algorithm>

namespace game {

std::vector<int> CoinSplit::Of(int sum, int most) {
    if (sum <= 0 || most <= 0) return {};
    int count = std::min(sum, most);
    std::vector<int> out(static_cast<size_t>(count), sum / count);
    for (int k = 0; k < sum % count; ++k) ++out[static_cast<size_t>(k)];
    return out;
}

}  // namespace game
