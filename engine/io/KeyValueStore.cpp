/*
 * Layers typed access and nested transactions over storage primitives that a derived class
 * supplies. Getters go through Read and check the stored kind, while setters and deletes pass
 * through Apply, which records a failure in failed_ when a transaction is open. RunTransaction
 * alone calls Begin, Commit and Rollback, and uses depth_ to let nested calls share one
 * transaction.
 */
#include "engine/io/KeyValueStore.h"

namespace engine {

bool KeyValueStore::HasKey(const std::string& key) { return Read(key).has_value(); }

int KeyValueStore::GetInt(const std::string& key, int def) {
    auto v = Read(key);
    if (v)
        if (auto* i = std::get_if<std::int32_t>(&*v)) return *i;
    return def;
}

float KeyValueStore::GetFloat(const std::string& key, float def) {
    auto v = Read(key);
    if (v)
        if (auto* f = std::get_if<float>(&*v)) return *f;
    return def;
}

std::string KeyValueStore::GetString(const std::string& key, std::string def) {
    auto v = Read(key);
    if (v)
        if (auto* s = std::get_if<std::string>(&*v)) return std::move(*s);
    return def;
}

bool KeyValueStore::Apply(const std::function<bool()>& write) {
    // Once a write of a transaction has failed the transaction is lost; later writes would only be
    // rolled back with it.
    if (depth_ > 0 && failed_) return false;
    bool ok = write();
    if (!ok && depth_ > 0) failed_ = true;
    return ok;
}

bool KeyValueStore::SetInt(const std::string& key, int value) {
    return Apply([&] { return Write(key, Value{std::int32_t{value}}); });
}

bool KeyValueStore::SetFloat(const std::string& key, float value) {
    return Apply([&] { return Write(key, Value{value}); });
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    return Apply([&] { return Write(key, Value{value}); });
}

bool KeyValueStore::DeleteKey(const std::string& key) {
    return Apply([&] { return Erase(key); });
}

bool KeyValueStore::DeleteAll() {
    return Apply([&] { return EraseAll(); });
}

bool KeyValueStore::RunTransaction(const std::function<void()>& writes) {
    if (depth_ > 0) {
        ++depth_;
        try {
            writes();
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
        // The outermost call still decides the outcome: true here means no write has failed so
        // far, not that anything is committed.
        return !failed_;
    }
    if (!Begin()) return false;
    depth_ = 1;
    // A rolled-back transaction leaves failed_ set, so without this reset Apply would refuse the
    // next one's writes.
    failed_ = false;
    try {
        writes();
    } catch (...) {
        // Cleared before the rethrow, otherwise later calls would count as nested and skip Begin.
        depth_ = 0;
        Rollback();
        throw;
    }
    depth_ = 0;
    if (failed_) {
        Rollback();
        return false;
    }
    return Commit();
}

}  // namespace engine
