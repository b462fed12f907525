#pragma once

// One entry of the key-value store and the field it keeps, registered by the part of the game that
// owns the field. Its place is its position in the order the save writes and reads the store.
// Names, places and forms never change: a store written by any earlier build must still load.
//
// What loads is something the game can use: an entry of another kind than its field's (a number
// stored as text, a real where a whole number belongs) resets the field to its default, and a
// value outside its key's range is brought back into it. Each such change is logged with the key,
// what the store held and what the field became.

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

struct StoreKey {
    // The values a loaded int may take. Outside them it becomes the nearest end, or, where the value
    // is a choice among a table's rows (a skin, a language), the field's default: the nearest row
    // would be another real choice.
    struct Range {
        int lo = INT_MIN;
        int hi = INT_MAX;
        bool outsideIsDefault = false;
    };
    // Counts and levels: the game never takes one below 0, and a negative one locks what it buys.
    static constexpr Range kCount{0, INT_MAX, false};
    static constexpr Range Choice(int lo, int hi) { return {lo, hi, true}; }

    struct IntField {
        int* field = nullptr;
        int def = 0;
        std::optional<Range> range;
    };
    struct FloatField {
        float* field = nullptr;
        float def = 0;
        // Where set, a larger value (or no number at all) becomes the default.
        std::optional<float> most;
    };
    // A text entry, an unset field written as the empty text; its default is no value.
    struct TextField {
        std::optional<std::string>* field = nullptr;
    };
    // An integer entry, 1 for true and anything else false.
    struct FlagField {
        bool* field = nullptr;
        bool def = false;
    };
    // Kept in the int-array codec's text form. A damaged entry loads as the defaults and a short one
    // is padded with their tail (the game indexes the field by its default length). A longer one
    // keeps its tail, which a later build may own (a skin or pet added since), up to `longest`
    // entries; the readers stay within the game's own length.
    struct IntArrayField {
        std::vector<int>* field = nullptr;
        std::vector<int> defaults;
        std::size_t longest = 0;
        // The range of every entry, brought back to its nearest end.
        std::optional<Range> entries;
    };
    using Field = std::variant<IntField, FloatField, TextField, FlagField, IntArrayField>;

    // The most entries a stored array keeps unless its key says otherwise.
    static constexpr std::size_t kLongestArray = 1024;

    int place = 0;
    std::string name;
    Field field;

    static StoreKey Int(int place, std::string name, int* field, int def, std::optional<Range> range = std::nullopt) {
        return {place, std::move(name), IntField{field, def, range}};
    }
    static StoreKey Float(int place, std::string name, float* field, float def,
                          std::optional<float> most = std::nullopt) {
        return {place, std::move(name), FloatField{field, def, most}};
    }
    static StoreKey Text(int place, std::string name, std::optional<std::string>* field) {
        return {place, std::move(name), TextField{field}};
    }
    static StoreKey Flag(int place, std::string name, bool* field, bool def) {
        return {place, std::move(name), FlagField{field, def}};
    }
    static StoreKey IntArray(int place, std::string name, std::vector<int>* field, std::vector<int> defaults,
                             std::optional<Range> entries = std::nullopt, std::size_t longest = kLongestArray) {
        return {place, std::move(name), IntArrayField{field, std::move(defaults), longest, entries}};
    }
};

}  // namespace game
