#include "game/core/GameTables.h"

#include "game/core/DataGame.h"
#include "game/core/DataGameLoader.h"

namespace game {

GameTables GameTables::LoadFrom(const std::filesystem::path& dataDir) {
    DataGame read;
    DataGameLoader::LoadFrom(dataDir, read);
    GameTables t;
    t.dataQuest = std::move(read.dataQuest);
    t.dataPriceFruit = std::move(read.dataPriceFruit);
    t.dataPriceAnimal = std::move(read.dataPriceAnimal);
    t.dataBoss = std::move(read.dataBoss);
    t.dataSkin = std::move(read.dataSkin);
    t.levelUnlockShop = read.levelUnlockShop;
    t.levelUnlockFactory = read.levelUnlockFactory;
    t.timeBossAppear = read.timeBossAppear;
    return t;
}

void GameTables::FillInto(DataGame& data) const {
    data.dataQuest = dataQuest;
    data.dataPriceFruit = dataPriceFruit;
    data.dataPriceAnimal = dataPriceAnimal;
    data.dataBoss = dataBoss;
    data.dataSkin = dataSkin;
    data.levelUnlockShop = levelUnlockShop;
    data.levelUnlockFactory = levelUnlockFactory;
    data.timeBossAppear = timeBossAppear;
}

}  // namespace game
