#pragma once

// The persistent key-value store the save code writes to: typed entries (32-bit integer, 32-bit float,
// text) under string keys, and transactions that make a whole save land at once.
//
// Kinds: every entry has the kind of its last write. A read of the wrong kind (GetInt on a text entry,
// GetFloat on an integer entry, ...) returns the default, as a read of a missing key does; HasKey is true
// for an entry of any kind.
//
// Failures: a write that does not reach the store (disk full, I/O error) is logged by the store and
// returns false; it is never reported as success. Inside RunTransaction the first failed write makes the
// rest of the transaction's writes fail at once (they return false and do nothing), and the transaction
// is rolled back when its function returns, so the store holds either all writes of a transaction or none.
//
// Not thread-safe: one thread (the main loop) uses a store.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    virtual ~KeyValueStore() = default;

    bool HasKey(const std::string& key);
    int GetInt(const std::string& key, int def = 0);
    float GetFloat(const std::string& key, float def = 0.0f);
    std::string GetString(const std::string& key, std::string def = "");

    // True when the write is in the store (or, inside a transaction, pending in it).
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    // Runs `writes` as one transaction: its writes land together or none does. Returns true when the
    // transaction committed. Returns false, with nothing written, when the transaction could not start,
    // when a write inside failed or when the commit failed (the store logs the reason); `writes` is not
    // called when the transaction could not start. An exception thrown by `writes` rolls the transaction
    // back and is rethrown. A RunTransaction inside another joins the outer transaction.
    bool RunTransaction(const std::function<void()>& writes);
    bool InTransaction() const { return depth_ > 0; }

    // The stored entry, whatever its kind.
    std::optional<Value> Get(const std::string& key) { return Read(key); }

  protected:
    virtual std::optional<Value> Read(const std::string& key) = 0;
    virtual bool Write(const std::string& key, const Value& value) = 0;
    virtual bool Erase(const std::string& key) = 0;
    virtual bool EraseAll() = 0;
    virtual bool Begin() = 0;
    virtual bool Commit() = 0;
    virtual void Rollback() = 0;

  private:
    bool Apply(const std::function<bool()>& write);

    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace engine
