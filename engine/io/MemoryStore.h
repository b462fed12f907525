#pragma once

// A key-value store held in memory, for tests: the same kinds, defaults and transaction rules as the
// SQLite store. Writes can be made to fail, to test how callers handle a store that refuses a write.

#include <map>
#include <optional>

#include "engine/io/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
  public:
    // While set, every write and delete returns false and changes nothing.
    void SetWritesFail(bool fail) { writesFail_ = fail; }
    std::size_t Size() const { return entries_.size(); }

  protected:
    std::optional<Value> Read(const std::string& key) override;
    bool Write(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    bool Begin() override;
    bool Commit() override;
    void Rollback() override;

  private:
    std::map<std::string, Value> entries_;
    std::optional<std::map<std::string, Value>> beforeTransaction_;
    bool writesFail_ = false;
};

}  // namespace engine
