#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t v;
    do v = gen_();
    while (v >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(v % span));
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // 24 random bits give every float step of [0, 1] including 1 itself.
    double unit = static_cast<double>(gen_() >> 40) / static_cast<double>((1ull << 24) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace engine
