#pragma once

// The one seeded random source of a run, so a headless run repeats from its seed.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed) { gen_.seed(seed); }
    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace engine
