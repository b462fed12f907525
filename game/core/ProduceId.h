#pragma once

// Produce ids: crops 0-99 (their entry in the crop table), animals 100-999 (entry id - 100 in the
// animal table), trees from 1000 (wood, and other targets that fill no quest slot).

namespace game {

struct ProduceId {
    static constexpr int kFirstAnimal = 100;
    static constexpr int kFirstTree = 1000;

    static constexpr bool IsCrop(int id) { return id >= 0 && id < kFirstAnimal; }
    static constexpr bool IsAnimal(int id) { return id >= kFirstAnimal && id < kFirstTree; }
    static constexpr bool IsTree(int id) { return id >= kFirstTree; }
    // The id's row in its own table (crops or animals); -1 for the rest.
    static constexpr int Entry(int id) { return IsCrop(id) ? id : IsAnimal(id) ? id - kFirstAnimal : -1; }
};

}  // namespace game
