#pragma once

// One entry of the key-value store and the field it keeps, registered by the part of the game that
// owns the field. Its place is its position in the order the save writes and reads the store.
// Names, places and forms never change: a store written by any earlier build must still load.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

struct StoreKey {
    // Kept in the int-array codec's text form. A damaged entry loads as the defaults, a short one
    // is padded with their tail (the game indexes the field by its default length), and one longer
    // than `longest` is cut.
    struct IntArrayField {
        std::vector<int>* field = nullptr;
        std::vector<int> defaults;
        std::size_t longest = 0;
    };
    struct Range {
        int lo = 0;
        int hi = 0;
    };
    // int and float: an entry of that kind; text: a text entry, an unset one written as the empty
    // text; bool: an integer entry, 1 for true and anything else false.
    using Field = std::variant<int*, float*, std::optional<std::string>*, bool*, IntArrayField>;

    int place = 0;
    std::string name;
    Field field;
    // For an int the game indexes or sizes by: the range a loaded value is brought into.
    std::optional<Range> range;

    static StoreKey Int(int place, std::string name, int* field, std::optional<Range> range = std::nullopt) {
        return {place, std::move(name), field, range};
    }
    static StoreKey Float(int place, std::string name, float* field) { return {place, std::move(name), field, {}}; }
    static StoreKey Text(int place, std::string name, std::optional<std::string>* field) {
        return {place, std::move(name), field, {}};
    }
    static StoreKey Flag(int place, std::string name, bool* field) { return {place, std::move(name), field, {}}; }
    // `longest` 0 caps the array at its default length.
    static StoreKey IntArray(int place, std::string name, std::vector<int>* field, std::vector<int> defaults,
                             std::size_t longest = 0) {
        std::size_t cap = longest ? longest : defaults.size();
        return {place, std::move(name), IntArrayField{field, std::move(defaults), cap}, {}};
    }
};

}  // namespace game
