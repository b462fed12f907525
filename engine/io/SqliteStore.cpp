#include "engine/io/SqliteStore.h"

#include <sqlite3.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindText = "text";

// Journal files SQLite may keep next to the database.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A file name as the path of a "file:" URI: the characters a URI gives meaning to are escaped.
std::string UriPath(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dataDir, const std::string& fileName)
    : path_(dataDir / fileName) {
    std::string problem;
    OpenResult result = OpenAt(path_.string(), problem);
    if (result == OpenResult::Damaged) {
        Close();
        MoveAside(problem);
        result = OpenAt(path_.string(), problem);
    }
    if (result == OpenResult::Ok && Prepare()) {
        persistent_ = true;
        return;
    }
    if (result == OpenResult::Ok) problem = sqlite3_errmsg(db_);
    Close();
    std::string memoryProblem;
    if (OpenAt(":memory:", memoryProblem) != OpenResult::Ok || !Prepare()) {
        // Only an out-of-memory SQLite gets here; every read then returns its default.
        Log::Error("Save store " + path_.string() + " cannot be used (" + problem +
                   ") and no in-memory database opens either (" + memoryProblem + ")");
        Close();
        return;
    }
    // A file that can be read but not written (a read-only folder or disk): play goes on from it.
    readOnlyCopy_ = CopyReadOnly();
    Log::Error("Save store " + path_.string() + " cannot be used (" + problem + "); " +
               (readOnlyCopy_ ? "playing on from the saved game read from it, but " : "") +
               "progress of this run is kept in memory only and will not be saved");
}

bool SqliteStore::CopyReadOnly() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) return false;
    // Read-only first, which also reads a write-ahead log left by a run that did not close. In a
    // folder that cannot be written, where even that fails for want of the log's index, as an
    // unchanging file; never so elsewhere, where a failure means another copy of the game holds it.
    std::vector<const char*> modes{"mode=ro"};
    if (::access(path_.parent_path().empty() ? "." : path_.parent_path().c_str(), W_OK) != 0)
        modes.push_back("immutable=1");
    for (const char* mode : modes) {
        sqlite3* disk = nullptr;
        std::string uri = "file:" + UriPath(path_.string()) + "?" + mode;
        bool copied = false;
        if (sqlite3_open_v2(uri.c_str(), &disk, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_exec(disk, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
            sqlite3_stmt* rows = nullptr;
            if (sqlite3_prepare_v2(disk, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
                int rc;
                while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
                    for (int col = 0; col < 3; ++col)
                        sqlite3_bind_value(upsert_, col + 1, sqlite3_column_value(rows, col));
                    sqlite3_step(upsert_);
                    sqlite3_reset(upsert_);
                    sqlite3_clear_bindings(upsert_);
                }
                copied = rc == SQLITE_DONE;
                if (!copied) sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
            }
            sqlite3_finalize(rows);
        }
        sqlite3_close(disk);
        if (copied) return true;
    }
    return false;
}

SqliteStore::~SqliteStore() { Close(); }

SqliteStore::OpenResult SqliteStore::OpenAt(const std::string& file, std::string& problem) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A copy of the game that is just quitting may hold the file for a moment.
    sqlite3_busy_timeout(db_, 500);

    // Runs one statement and collects the first column of every row; damage codes and other errors are
    // told apart, because a locked or unreadable file must not be moved aside.
    auto query = [&](const char* sql, std::vector<std::string>* rows) -> OpenResult {
        sqlite3_stmt* stmt = nullptr;
        int code = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(stmt);
            if (code == SQLITE_ROW && rows) rows->push_back(ColumnText(stmt, 0));
            if (code == SQLITE_DONE) break;
        }
        if (code != SQLITE_DONE) problem = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        if (code == SQLITE_DONE) return OpenResult::Ok;
        return IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Unusable;
    };

    // The game is the file's only user: holding the lock for the whole run keeps a second copy of the
    // game from interleaving its saves with ours, and spares every read a lock round trip (with WAL it
    // also does without the shared-memory index).
    if (auto r = query("PRAGMA locking_mode=EXCLUSIVE", nullptr); r != OpenResult::Ok) return r;
    std::vector<std::string> rows;
    if (auto r = query("PRAGMA quick_check", &rows); r != OpenResult::Ok) return r;
    if (rows.empty() || rows.front() != "ok") {
        problem = "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows.front());
        return OpenResult::Damaged;
    }

    rows.clear();
    if (auto r = query("SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'", &rows); r != OpenResult::Ok)
        return r;
    bool fresh = rows.empty();
    if (!fresh) {
        // Tables, views and indexes beside prefs are left alone. What would make the store's own writes
        // fail, or take other rows with them, is not: a trigger on prefs, a unique index without the
        // key (replacing a row would delete the others sharing its value), a column a write leaves
        // empty that must not be.
        std::string list;
        for (const auto& n : std::set<std::string>(rows.begin(), rows.end())) list += (list.empty() ? "" : ", ") + n;
        rows.clear();
        if (auto r = query("SELECT type FROM sqlite_schema WHERE name = 'prefs'", &rows); r != OpenResult::Ok) return r;
        if (rows != std::vector<std::string>{"table"}) {
            problem = "not a preferences store: it holds " + list;
            return OpenResult::Damaged;
        }
        rows.clear();
        if (auto r = query("SELECT 'the trigger ' || name FROM sqlite_schema WHERE type = 'trigger' AND "
                           "tbl_name = 'prefs' UNION ALL SELECT 'the unique index ' || i.name FROM "
                           "pragma_index_list('prefs') AS i WHERE i.\"unique\" AND NOT EXISTS "
                           "(SELECT 1 FROM pragma_index_info(i.name) WHERE name = 'key')",
                           &rows);
            r != OpenResult::Ok)
            return r;
        if (!rows.empty()) {
            problem = "not a preferences store: table prefs has " + rows.front();
            return OpenResult::Damaged;
        }
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_,
                           "SELECT name, type, pk, \"notnull\", dflt_value IS NOT NULL FROM pragma_table_info('prefs')",
                           -1, &stmt, nullptr);
        std::set<std::string> columns;
        bool typesMatch = true;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::string name = ColumnText(stmt, 0);
            std::string type = ColumnText(stmt, 1);
            int primary = sqlite3_column_int(stmt, 2);
            bool fillable = sqlite3_column_int(stmt, 3) == 0 || sqlite3_column_int(stmt, 4) == 1;
            if (name == "key")
                typesMatch = typesMatch && type == "TEXT" && primary == 1;
            else if (name == "kind")
                typesMatch = typesMatch && type == "TEXT";
            else if (name != "value")
                typesMatch = typesMatch && fillable && primary == 0;
            columns.insert(name);
        }
        sqlite3_finalize(stmt);
        if (!columns.count("key") || !columns.count("kind") || !columns.count("value") || !typesMatch) {
            problem = "not a preferences store: table prefs has other columns";
            return OpenResult::Damaged;
        }
    }

    // WAL with synchronous=FULL: a commit appends the transaction to the WAL and fsyncs it before
    // COMMIT returns, so a save that finished survives a power loss; a half-written transaction fails
    // its frame checksums and is dropped on the next open, leaving the previous save whole. It needs
    // one fsync per commit where a rollback journal needs several.
    // An empty file has nothing a journal could protect, so the page that records the switch to WAL
    // is written without one: one sync instead of a rollback journal's four. A crash part-way leaves
    // a file the next start finds damaged and sets aside, and nothing in it is lost. (An in-memory
    // database keeps its journal: without one it could not roll back.)
    if (fresh && file != ":memory:") {
        rows.clear();
        if (auto r = query("PRAGMA page_count", &rows); r != OpenResult::Ok) return r;
        if (rows.size() == 1 && rows.front() == "0")
            if (auto r = query("PRAGMA journal_mode=OFF", nullptr); r != OpenResult::Ok) return r;
    }
    rows.clear();
    if (auto r = query("PRAGMA journal_mode=WAL", &rows); r != OpenResult::Ok) return r;
    if (rows.empty() || rows.front() != "wal") {
        problem = "cannot switch to write-ahead logging";
        if (file != ":memory:") return OpenResult::Unusable;
    }
    if (auto r = query("PRAGMA synchronous=FULL", nullptr); r != OpenResult::Ok) return r;
    if (fresh) {
        if (auto r = query("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT, value)", nullptr);
            r != OpenResult::Ok)
            return r;
    }
    return OpenResult::Ok;
}

bool SqliteStore::Prepare() {
    auto prep = [&](const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    };
    return prep("SELECT kind, value FROM prefs WHERE key = ?1", &select_) &&
           prep("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", &upsert_) &&
           prep("DELETE FROM prefs WHERE key = ?1", &erase_) && prep("DELETE FROM prefs", &eraseAll_);
}

void SqliteStore::Close() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::MoveAside(const std::string& reason) {
    std::string base = path_.string() + ".damaged-" + UtcStamp();
    std::string target = base;
    for (int n = 2; std::filesystem::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        Log::Error("Save store " + path_.string() + " is damaged (" + reason + ") and cannot be moved to " + target +
                   ": " + ec.message());
        return;
    }
    for (const char* suffix : kCompanions) {
        std::filesystem::path companion = path_.string() + suffix;
        if (std::filesystem::exists(companion, ec)) std::filesystem::rename(companion, target + suffix, ec);
    }
    movedAside_ = target;
    Log::Error("Save store " + path_.string() + " is damaged (" + reason + "); moved it to " + target +
               " and started a fresh store");
}

void SqliteStore::Fail(const std::string& what) {
    Log::Error("Save store " + path_.string() + ": " + what + " failed: " + sqlite3_errmsg(db_));
}

bool SqliteStore::RunStep(sqlite3_stmt* stmt, const std::string& what) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) Fail(what);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
#ifdef __EMSCRIPTEN__
    // In a page the file lives in memory until the page copies it to the browser's storage.
    if (rc == SQLITE_DONE && sqlite3_get_autocommit(db_))
        EM_ASM({
            if (Module.orchardineStoreWritten) Module.orchardineStoreWritten();
        });
#endif
    return rc == SQLITE_DONE;
}

bool SqliteStore::Exec(const char* sql, const std::string& what) {
    if (!db_) return false;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Fail(what);
    return false;
}

std::optional<KeyValueStore::Value> SqliteStore::Read(const std::string& key) {
    if (!select_) return std::nullopt;
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> result;
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        std::string kind = ColumnText(select_, 0);
        int type = sqlite3_column_type(select_, 1);
        // An entry whose value does not fit its kind (edited by hand) reads as missing.
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select_, 1);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                result = Value{static_cast<std::int32_t>(v)};
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            result = Value{static_cast<float>(sqlite3_column_double(select_, 1))};
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            result = Value{std::numeric_limits<float>::quiet_NaN()};
        } else if (kind == kKindText && type == SQLITE_TEXT) {
            result = Value{ColumnText(select_, 1)};
        }
        if (!result && (kind == kKindInt || kind == kKindFloat || kind == kKindText))
            Log::Warning("Save store: \"" + key + "\" holds a value its kind cannot (" + kind +
                         "); read as missing, so the game's default stands");
    } else if (rc != SQLITE_DONE) {
        Fail("reading \"" + key + "\"");
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return result;
}

bool SqliteStore::Write(const std::string& key, const Value& value) {
    if (!upsert_) return false;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(upsert_, 2, kKindInt, -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(upsert_, 2, kKindFloat, -1, SQLITE_STATIC);
        // SQLite has no NaN (it would store NULL); NULL under kind 'float' is read back as NaN.
        if (std::isnan(*f))
            sqlite3_bind_null(upsert_, 3);
        else
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, kKindText, -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    return RunStep(upsert_, "writing \"" + key + "\"");
}

bool SqliteStore::Erase(const std::string& key) {
    if (!erase_) return false;
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return RunStep(erase_, "deleting \"" + key + "\"");
}

bool SqliteStore::EraseAll() { return eraseAll_ && RunStep(eraseAll_, "deleting all entries"); }

bool SqliteStore::Begin() { return Exec("BEGIN IMMEDIATE", "starting a transaction"); }

bool SqliteStore::Commit() {
#ifdef __EMSCRIPTEN__
    if (Exec("COMMIT", "committing a transaction")) {
        EM_ASM({
            if (Module.orchardineStoreWritten) Module.orchardineStoreWritten();
        });
        return true;
    }
#else
    if (Exec("COMMIT", "committing a transaction")) return true;
#endif
    Rollback();
    return false;
}

void SqliteStore::Rollback() {
    // SQLite rolls back by itself after some errors (disk full, I/O); only roll back what is still open.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteStore::SetMaxPages(int pages) {
    std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
    Exec(sql.c_str(), "limiting the size");
}

}  // namespace engine
