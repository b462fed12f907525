#pragma once

// Counters read from the store can hold any int: arithmetic on them stops at the int range instead
// of wrapping round to a negative number.

#include <climits>
#include <cstdint>

namespace game {

struct Saturating {
    static constexpr int Clamp(std::int64_t v) {
        return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
    }
    static constexpr int Add(int a, std::int64_t b) {
        // |b| beyond the int range already saturates the sum; clamping it first keeps the sum in int64.
        std::int64_t bb = b < INT64_MIN / 2 ? INT64_MIN / 2 : b > INT64_MAX / 2 ? INT64_MAX / 2 : b;
        return Clamp(static_cast<std::int64_t>(a) + bb);
    }
    static constexpr int Mul(int a, int b) { return Clamp(static_cast<std::int64_t>(a) * b); }
    static void AddTo(int& counter, std::int64_t amount) { counter = Add(counter, amount); }
    // A real number cut to its whole part as a cast would, but held in the int range (no number is 0).
    static constexpr int Truncate(double v) {
        if (!(v == v)) return 0;
        if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
        if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
        return static_cast<int>(v);
    }
};

}  // namespace game
