#pragma once

// How a produce id reads: below 100 a row of the crop table, from 100 a row of the animal table
// (counted from 100), from 1000 a tree's wood, which no quest row asks for.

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
