/*
 * Puts a save folder into a bad or unusual state, opens the store on it and checks which of three
 * things happens: the file is used, it is moved aside for a fresh one, or the store runs in memory
 * and leaves it alone. An open store keeps its file locked, so stores sit in braces or temporaries
 * and are gone before raw SQLite or another store opens the same file. Reopening is also how the
 * tests tell what reached the disk from what was only held in memory. Many checks read the log,
 * which is shared by all tests and so is cleared before each.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/SqliteStore.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Reads in binary mode so that bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Works on the file behind the store's back. Opening creates the file if there is none, so this
// also builds foreign databases from nothing. A failed ASSERT leaves only this helper and not the
// calling test.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests provoke warnings on purpose, so they are kept off the console but still
        // recorded for the checks.
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
    std::filesystem::path File() const { return dir_ / SqliteStore::kFileName; }

    test::TempDir dir_;
};

struct DamageCase {
    const char* name;
    // Receives the path where the store will look for its file; nothing exists there yet.
    std::function<void(const std::filesystem::path& file)> make;
};

TEST_F(SqliteStoreTest, UnreadableFilesAreMovedAsideAndAFreshStoreStarts) {
    const DamageCase cases[] = {
        {"garbage bytes", [](const auto& f) { std::ofstream(f, std::ios::binary) << std::string(5000, '\x5a'); }},
        {"foreign database", [](const auto& f) { RunSql(f, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)"); }},
        {"prefs with other columns", [](const auto& f) { RunSql(f, "CREATE TABLE prefs(k TEXT, v INTEGER)"); }},
        // Prefs tables the store's writes could not use safely.
        {"a trigger on prefs",
         [](const auto& f) {
             // With this trigger each insert would delete all other entries, so one save would
             // wipe the rest.
             RunSql(f,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value); CREATE TRIGGER t AFTER INSERT ON "
                    "prefs BEGIN DELETE FROM prefs WHERE key <> new.key; END");
         }},
        {"a unique index without the key",
         [](const auto& f) {
             // Two different keys could not hold the same value under this index.
             RunSql(
                 f,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value); CREATE UNIQUE INDEX v ON prefs(value)");
         }},
        {"a column every row must fill",
         [](const auto& f) {
             // A NOT NULL column without a default refuses an insert that does not fill it.
             RunSql(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value, owner NOT NULL)");
         }},
        {"truncated store",
         [](const auto& f) {
             {
                 // The store takes the folder and adds the file name itself.
                 SqliteStore store(f.parent_path());
                 store.RunTransaction([&] {
                     // 2000 values of 100 characters make a file of more than 200,000 bytes, far
                     // above the size it is cut to below.
                     for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 });
             }
             // Leaves 12,388 bytes, three blocks of 4096 and a scrap of 100. The store above must
             // be closed first, or its own writes could change the file after the cut.
             std::filesystem::resize_file(f, 4096 * 3 + 100);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that one case's moved file cannot be taken for another's.
        test::TempDir dir;
        auto file = dir / SqliteStore::kFileName;
        c.make(file);
        // Taken before the store opens the file, to show below that moving it aside changed no
        // byte.
        const std::string original = ReadAll(file);
        Log::Clear();
        {
            SqliteStore store(dir.Path());
            EXPECT_TRUE(store.IsPersistent());
            // An ASSERT, because the value is dereferenced on the next line.
            ASSERT_TRUE(store.MovedAside().has_value());
            const auto moved = *store.MovedAside();
            EXPECT_EQ(moved.parent_path(), dir.Path());
            EXPECT_EQ(moved.filename().string().rfind("prefs.sqlite.damaged-", 0), 0u) << moved;
            EXPECT_EQ(ReadAll(moved), original);
            EXPECT_TRUE(Log::Contains("Save store " + file.string() + " is damaged")) << Log::Lines().back();
            EXPECT_TRUE(Log::Contains("moved it to " + moved.string()));
            // In the truncated case this key had been saved; the fresh store starts empty and
            // salvages nothing.
            EXPECT_FALSE(store.HasKey("key1"));
            EXPECT_TRUE(store.SetInt("coins", 3));
        }
        SqliteStore reopened(dir.Path());
        // The replacement file must itself pass the checks made on opening, or every start would
        // move a save aside.
        EXPECT_FALSE(reopened.MovedAside().has_value());
        EXPECT_EQ(reopened.GetInt("coins"), 3);
    }
}

// What someone added beside the store's own table (a tool's table, an index, a view, a column of
// its own) leaves a readable store in place: the saved entries read and the next write lands.
TEST_F(SqliteStoreTest, TablesIndexesAndColumnsBesideTheStoresOwnKeepTheStore) {
    // Near twins of the refused cases above. A unique index that includes the key cannot reject a
    // row the key alone would allow, and a NOT NULL column with a default fills itself when an
    // insert leaves it out.
    const char* added[] = {
        "CREATE TABLE notes(body TEXT)",
        "CREATE INDEX byKind ON prefs(kind)",
        "CREATE UNIQUE INDEX keyAndKind ON prefs(key, kind)",
        "CREATE VIEW coins AS SELECT value FROM prefs WHERE key = 'coins'",
        "ALTER TABLE prefs ADD COLUMN edited INTEGER",
        "ALTER TABLE prefs ADD COLUMN origin TEXT NOT NULL DEFAULT 'game'",
    };
    for (const char* sql : added) {
        SCOPED_TRACE(sql);
        test::TempDir dir;
        { ASSERT_TRUE(SqliteStore(dir.Path()).SetInt("coins", 5)); }
        RunSql(dir / SqliteStore::kFileName, sql);
        {
            SqliteStore store(dir.Path());
            EXPECT_FALSE(store.MovedAside());
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.GetInt("coins"), 5);
            EXPECT_TRUE(store.SetInt("coins", 6));
            // The write above changes an existing row; this one adds a row, which is where added
            // columns and indexes could get in the way.
            EXPECT_TRUE(store.SetString("name", "x"));
        }
        SqliteStore reopened(dir.Path());
        EXPECT_EQ(reopened.GetInt("coins"), 6);
        EXPECT_EQ(reopened.GetString("name"), "x");
    }
}

TEST_F(SqliteStoreTest, MovedAsideForeignDatabaseStillOpensWithItsRows) {
    // Write-ahead mode is recorded in the database itself, so the store meets a file that is
    // already in that mode.
    RunSql(File(), "PRAGMA journal_mode=WAL; CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('kept')");
    // The path is copied out before the temporary store is destroyed at the end of the statement.
    std::filesystem::path moved = *SqliteStore(dir_.Path()).MovedAside();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(moved.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT body FROM notes", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement and must be read before it is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "kept");
    // Comes before the close, because SQLite refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SqliteStoreTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    // The two damaged files have different bytes, so a second move that overwrote the first would
    // show when both are read back.
    dir_.Write("prefs.sqlite", std::string(3000, '\x01'));
    std::filesystem::path first = *SqliteStore(dir_.Path()).MovedAside();
    dir_.Write("prefs.sqlite", std::string(3000, '\x02'));
    std::filesystem::path second = *SqliteStore(dir_.Path()).MovedAside();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadAll(first), std::string(3000, '\x01'));
    EXPECT_EQ(ReadAll(second), std::string(3000, '\x02'));
}

TEST_F(SqliteStoreTest, FullDiskFailsTheWriteAndKeepsThePreviousSave) {
    {
        SqliteStore store(dir_.Path());
        ASSERT_TRUE(store.RunTransaction([&] {
            store.SetInt("coins", 10);
            store.SetString("note", "first save");
        }));
        // Set only after the first save is committed. With pages of 4096 bytes, eight hold 32 KiB,
        // half of the value tried next.
        store.SetMaxPages(8);
        const std::string tooBig(64 * 1024, 'x');

        EXPECT_FALSE(store.SetString("alone", tooBig));
        EXPECT_TRUE(Log::Contains("writing \"alone\" failed: database or disk is full")) << Log::Lines().back();

        // Starts as true, so finding it false proves that the write was tried and refused.
        bool laterWrite = true;
        // The callback returns normally; the failed write inside it is enough to make the whole
        // transaction report failure.
        EXPECT_FALSE(store.RunTransaction([&] {
            EXPECT_TRUE(store.SetInt("coins", 20));
            EXPECT_FALSE(store.SetString("note", tooBig));
            // Small enough on its own, but refused because an earlier write in the same
            // transaction failed.
            laterWrite = store.SetInt("gems", 1);
        }));
        EXPECT_FALSE(laterWrite);
        EXPECT_FALSE(store.InTransaction());
        // The 20 had been accepted inside the transaction and is undone with the rest.
        EXPECT_EQ(store.GetInt("coins"), 10);
        EXPECT_TRUE(store.SetInt("coins", 11));
    }
    SqliteStore reopened(dir_.Path());
    EXPECT_FALSE(reopened.MovedAside());
    EXPECT_EQ(reopened.GetInt("coins"), 11);
    EXPECT_EQ(reopened.GetString("note"), "first save");
    EXPECT_FALSE(reopened.HasKey("alone"));
    EXPECT_FALSE(reopened.HasKey("gems"));
}

TEST_F(SqliteStoreTest, UnopenableFileFallsBackToMemoryWithoutTouchingIt) {
    // A folder under the file's name cannot be opened as a database, whatever the user's rights.
    std::filesystem::create_directory(File());
    dir_.Write("prefs.sqlite/inside", "mine");
    SqliteStore store(dir_.Path());
    EXPECT_FALSE(store.IsPersistent());
    // Moving aside is for files that open but cannot be used; this one does not open.
    EXPECT_FALSE(store.MovedAside());
    EXPECT_TRUE(Log::Contains("Save store " + File().string() + " cannot be used"));
    EXPECT_TRUE(store.SetInt("coins", 4));
    EXPECT_EQ(store.GetInt("coins"), 4);
    EXPECT_TRUE(store.RunTransaction([&] { store.SetInt("coins", 5); }));
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(ReadAll(File() / "inside"), "mine");
}

// A saved game in a folder that cannot be written is still the game to play on from: its entries
// are read into memory, this run's changes stay there, and the file is left as it was.
TEST_F(SqliteStoreTest, AReadOnlyFolderIsPlayedFromButNotWritten) {
    {
        SqliteStore saved(dir_.Path());
        ASSERT_TRUE(saved.SetInt("stage", 7));
        ASSERT_TRUE(saved.SetString("saveTimeMakeProduct", "-8585"));
    }
    // The callback reports through its return value: 0 for success, otherwise the number of the
    // first check that failed.
    int rc = testing_world::InReadOnlyFolder(dir_.Path(), [this] {
        SqliteStore store(dir_.Path());
        // Two separate facts: writes do not reach the disk, and the entries came from a saved
        // file.
        if (store.IsPersistent() || !store.ReadOnlyCopy()) return 1;
        if (store.GetInt("stage") != 7 || store.GetString("saveTimeMakeProduct") != "-8585") return 2;
        if (!store.SetInt("stage", 8) || store.GetInt("stage") != 8) return 3;
        if (!Log::Contains("playing on from the saved game read from it, but progress of this run is kept in memory "
                           "only and will not be saved"))
            return 4;
        return 0;
    });
    EXPECT_EQ(rc, 0);
    SqliteStore after(dir_.Path());
    // The 8 written during the run is gone and the saved 7 remains.
    EXPECT_EQ(after.GetInt("stage"), 7);
}

TEST_F(SqliteStoreTest, ASecondStoreOnALockedFileKeepsToMemoryAndLeavesTheFileAlone) {
    // Stays open through the whole test and so holds the lock.
    SqliteStore first(dir_.Path());
    ASSERT_TRUE(first.SetInt("coins", 1));
    {
        SqliteStore second(dir_.Path());
        EXPECT_FALSE(second.IsPersistent());
        EXPECT_FALSE(second.MovedAside());
        EXPECT_TRUE(Log::Contains("cannot be used (database is locked)")) << Log::Lines().back();
        // Unlike in the read-only folder, the saved entries are not read into memory here.
        EXPECT_FALSE(second.HasKey("coins"));
        EXPECT_TRUE(second.SetInt("coins", 2));
    }
    EXPECT_TRUE(first.SetInt("gems", 3));
    EXPECT_EQ(first.GetInt("coins"), 1);
}

// Each such entry is named in the log as it is read, so a reset to the default is never silent.
TEST_F(SqliteStoreTest, EntriesEditedToAnotherKindReadAsMissingAndAreNamed) {
    { SqliteStore(dir_.Path()).SetInt("ok", 1); }
    // The three values go by position into the key, kind and value columns. 5000000000 is above
    // 2147483647, the largest int the store can return.
    RunSql(File(),
           "INSERT INTO prefs VALUES('textInInt', 'int', 'abc'), ('tooBig', 'int', 5000000000), "
           "('realInInt', 'int', 1.5), ('nullInInt', 'int', NULL), ('intInText', 'text', 7), "
           "('oddKind', 'bool', 1), ('intAsFloat', 'float', 3)");
    SqliteStore store(dir_.Path());
    // Bad entries spoil only themselves and do not condemn the file.
    EXPECT_FALSE(store.MovedAside());
    EXPECT_EQ(store.GetInt("ok"), 1);
    for (const char* key : {"textInInt", "tooBig", "realInInt", "nullInInt"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetInt(key, -1), -1);
        EXPECT_TRUE(Log::Contains(std::string("\"") + key + "\" holds a value its kind cannot")) << Log::Lines().back();
    }
    EXPECT_EQ(store.GetString("intInText", "none"), "none");
    EXPECT_TRUE(Log::Contains("\"intInText\" holds a value its kind cannot"));
    // An entry of an unknown kind counts as absent even when only its presence is asked for.
    EXPECT_FALSE(store.HasKey("oddKind"));
    // A whole number is a valid float, so this one reads normally and logs nothing.
    EXPECT_EQ(store.GetFloat("intAsFloat"), 3.0f);
    EXPECT_FALSE(Log::Contains("\"ok\" holds") || Log::Contains("\"intAsFloat\" holds"));
}

// A transaction that throws after writing "dropped" is rolled back.
void AbandonAWrite(SqliteStore& store) {
    // The exception must also pass through RunTransaction to the caller and not turn into a false
    // result.
    EXPECT_THROW(store.RunTransaction([&] {
        store.SetInt("dropped", 2);
        throw std::runtime_error("abandoned");
    }),
                 std::runtime_error);
}

TEST_F(SqliteStoreTest, AFreshFileIsWriteAheadLoggedAndBothItAndTheMemoryFallbackRollBack) {
    {
        SqliteStore store(dir_.Path());
        ASSERT_TRUE(store.IsPersistent());
        ASSERT_TRUE(store.SetInt("kept", 1));
        AbandonAWrite(store);
        EXPECT_FALSE(store.HasKey("dropped"));
    }
    // Opened raw, after the store is closed, to see the mode the file itself carries.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    {
        // Repeats the check from disk, since the one above could have been answered from memory.
        SqliteStore again(dir_.Path());
        EXPECT_FALSE(again.MovedAside());
        EXPECT_EQ(again.GetInt("kept"), 1);
        EXPECT_FALSE(again.HasKey("dropped"));
    }

    test::TempDir blocked;
    // Blocks the file name with a folder, which forces the memory fallback.
    std::filesystem::create_directory(blocked / SqliteStore::kFileName);
    SqliteStore memory(blocked.Path());
    ASSERT_FALSE(memory.IsPersistent());
    ASSERT_TRUE(memory.SetInt("kept", 1));
    AbandonAWrite(memory);
    EXPECT_FALSE(memory.HasKey("dropped"));
    // The rollback removes only the transaction's own write and not what was there before.
    EXPECT_EQ(memory.GetInt("kept"), 1);
}

}  // namespace
}  // namespace engine
