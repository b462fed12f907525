/*
 * Resets the static game state and the designer tables, then calls the app's entry point in this
 * process, so a test can inspect GameManager afterwards. Saved values are read back through a
 * separate read-only SQLite connection.
 */
#include "tests/support/AppRun.h"

#include <sqlite3.h>

#include "game/core/DataGame.h"
#include "game/core/GameManager.h"

namespace testing_world {

app::RunResult RunGame(std::vector<std::string> args) {
    game::GameManager::ResetToDefaults();
    game::DataGame::ClearTables();
    args.insert(args.begin(), "orchardine");
    std::vector<char*> argv;
    // Taken after the insert, which may move the strings; argv borrows their buffers until the run
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    return app::RunWithResult(static_cast<int>(argv.size()), argv.data());
}

std::string StoredText(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string v;
    if (sqlite3_step(st) == SQLITE_ROW) v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

}  // namespace testing_world
