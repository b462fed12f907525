#pragma once

// The key-value store on disk: one SQLite file, <dataDir>/prefs.sqlite, with one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT, value)   kind is 'int', 'float' or 'text'.
// One connection, prepared statements with bound parameters. A write outside RunTransaction commits
// on its own; RunTransaction is BEGIN IMMEDIATE ... COMMIT.
//
// An entry whose stored value does not fit its kind (edited by hand) reads as missing.
//
// Opening never fails and never crashes. A file that is not a readable store (not an SQLite file, a
// database with another schema, a damaged or truncated file) is moved aside to
// prefs.sqlite.damaged-<UTC time>, with any journal file SQLite left beside it (-wal, -shm, -journal
// appended to the new name, so the copy still opens with SQLite); the move is logged with both paths
// and a fresh store starts. The store keeps the file locked while it is open. If no file can be used
// at all (folder not writable, file held by another copy of the game) the store logs why and keeps
// its entries in memory for this run: IsPersistent() then reads false. A file that can still be read
// (a read-only folder or disk) is copied into that memory first, so play goes on from the saved
// game: ReadOnlyCopy() then reads true.
//
// Another schema is one without the prefs table or whose prefs the store's writes could not use
// safely; other tables, views, indexes and extra columns are left as they are.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";

    explicit SqliteStore(const std::filesystem::path& dataDir, const std::string& fileName = kFileName);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& FilePath() const { return path_; }
    bool IsPersistent() const { return persistent_; }
    // The entries came from a file that could not be written: nothing of this run will be saved.
    bool ReadOnlyCopy() const { return readOnlyCopy_; }
    // Where a damaged file found at opening was moved to.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }

    // Caps the database at this many pages, so that tests can make writes fail as on a full disk.
    void SetMaxPages(int pages);

  protected:
    std::optional<Value> Read(const std::string& key) override;
    bool Write(const std::string& key, const Value& value) override;
    bool Erase(const std::string& key) override;
    bool EraseAll() override;
    bool Begin() override;
    bool Commit() override;
    void Rollback() override;

  private:
    enum class OpenResult { Ok, Damaged, Unusable };

    OpenResult OpenAt(const std::string& file, std::string& problem);
    bool Prepare();
    void Close();
    void MoveAside(const std::string& reason);
    bool CopyReadOnly();
    bool RunStep(sqlite3_stmt* stmt, const std::string& what);
    bool Exec(const char* sql, const std::string& what);
    void Fail(const std::string& what);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
    bool persistent_ = false;
    bool readOnlyCopy_ = false;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
