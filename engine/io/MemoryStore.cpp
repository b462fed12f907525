/*
 * Keeps entries in a map and implements transactions by copying all of it. Begin saves the copy,
 * writes then change the live map directly, and Commit drops the copy while Rollback puts it back.
 * Reads inside a transaction therefore see its pending writes.
 */
#include "engine/io/MemoryStore.h"

namespace engine {

std::optional<KeyValueStore::Value> MemoryStore::Read(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::Write(const std::string& key, const Value& value) {
    if (writesFail_) return false;
    entries_[key] = value;
    return true;
}

bool MemoryStore::Erase(const std::string& key) {
    if (writesFail_) return false;
    // Erasing an absent key also counts as success.
    entries_.erase(key);
    return true;
}

bool MemoryStore::EraseAll() {
    if (writesFail_) return false;
    entries_.clear();
    return true;
}

bool MemoryStore::Begin() {
    beforeTransaction_ = entries_;
    return true;
}

bool MemoryStore::Commit() {
    beforeTransaction_.reset();
    return true;
}

void MemoryStore::Rollback() {
    if (beforeTransaction_) entries_ = std::move(*beforeTransaction_);
    beforeTransaction_.reset();
}

}  // namespace engine
