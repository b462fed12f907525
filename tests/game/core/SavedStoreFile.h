#pragma once

// The saved store of tests/game/core/data/SavedStore.txt: a save as an earlier build wrote it, every
// one of the 40 entries with a value of its own, in the order the save wrote them.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/KeyValueStore.h"

namespace saved_store {

struct Entry {
    std::string key;
    engine::KeyValueStore::Value value;
};

// Lines of key, kind and value separated by tabs; "#" starts a comment.
inline std::vector<Entry> Read() {
    std::ifstream in("tests/game/core/data/SavedStore.txt");
    EXPECT_TRUE(in) << "fixture missing";
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key, kind, text;
        std::getline(fields, key, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, text);
        if (kind == "int") {
            entries.push_back({key, static_cast<std::int32_t>(std::stol(text))});
        } else if (kind == "float") {
            float f = 0;
            std::from_chars(text.data(), text.data() + text.size(), f);
            entries.push_back({key, f});
        } else {
            EXPECT_EQ(kind, "text") << line;
            entries.push_back({key, text});
        }
    }
    return entries;
}

// Writes an entry of whatever kind it holds.
inline void Put(engine::KeyValueStore& store, const std::string& key, const engine::KeyValueStore::Value& value) {
    if (auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
}

inline void PutAll(engine::KeyValueStore& store, const std::vector<Entry>& entries) {
    for (const Entry& e : entries) Put(store, e.key, e.value);
}

}  // namespace saved_store
