/*
 * Loads the tables through DataGameLoader and copies a loaded set into a DataGame.
 */
#include "game/core/GameTables.h"

#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"

namespace game {

GameTables GameTables::LoadFrom(const std::filesystem::path& dataDir) {
    GameTables t;
    DataGameLoader::LoadFrom(dataDir, t);
    return t;
}

// The cast limits the assignment to the GameTables part; the row objects are shared, not cloned.
void GameTables::FillInto(DataGame& data) const { static_cast<GameTables&>(data) = *this; }

}  // namespace game
