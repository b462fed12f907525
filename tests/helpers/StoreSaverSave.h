#pragma once

// One "save" of the durability test: 40 typed keys whose values all follow from one save counter, so a
// store read back after a kill shows at once whether it holds exactly one whole save.

#include <optional>
#include <string>

#include "engine/io/KeyValueStore.h"

namespace store_saver {

inline constexpr const char* kCounterKey = "save.counter";
inline constexpr int kKeysPerKind = 13;  // 3 kinds x 13 + the counter = 40 keys

inline std::string Key(const char* kind, int k) { return std::string("save.") + kind + "." + std::to_string(k); }
inline int IntValue(int counter, int k) { return counter * 31 + k; }
// Exact in a float while the counter stays below 2^21.
inline float FloatValue(int counter, int k) { return static_cast<float>(counter) + 0.25f * static_cast<float>(k); }
inline std::string TextValue(int counter, int k) {
    return "save " + std::to_string(counter) + " key " + std::to_string(k);
}

inline void Write(engine::KeyValueStore& store, int counter) {
    store.SetInt(kCounterKey, counter);
    for (int k = 0; k < kKeysPerKind; ++k) {
        store.SetInt(Key("int", k), IntValue(counter, k));
        store.SetFloat(Key("float", k), FloatValue(counter, k));
        store.SetString(Key("text", k), TextValue(counter, k));
    }
}

// The counter of the one save the store holds (0 for a store never saved to), or nullopt with `problem`
// describing the first key that belongs to another save.
inline std::optional<int> Check(engine::KeyValueStore& store, std::string& problem) {
    if (!store.HasKey(kCounterKey)) {
        for (int k = 0; k < kKeysPerKind; ++k)
            if (store.HasKey(Key("int", k)) || store.HasKey(Key("float", k)) || store.HasKey(Key("text", k))) {
                problem = "no counter but key " + std::to_string(k) + " is present";
                return std::nullopt;
            }
        return 0;
    }
    int counter = store.GetInt(kCounterKey, -1);
    for (int k = 0; k < kKeysPerKind; ++k) {
        std::string bad;
        if (store.GetInt(Key("int", k), -1) != IntValue(counter, k)) bad = Key("int", k);
        if (store.GetFloat(Key("float", k), -1.0f) != FloatValue(counter, k)) bad = Key("float", k);
        if (store.GetString(Key("text", k)) != TextValue(counter, k)) bad = Key("text", k);
        if (!bad.empty()) {
            problem = bad + " does not belong to save " + std::to_string(counter);
            return std::nullopt;
        }
    }
    return counter;
}

}  // namespace store_saver
