#pragma once

// The designers' tables (produce, quests, bosses, skins, progression). The start-up check keeps the
// ones it parsed for the run, and the run's DataGame, which holds them too, is filled from there
// instead of reading the files again.

#include <filesystem>
#include <memory>
#include <vector>

#include "game/core/DataRecords.h"

namespace game {

class DataGame;

struct GameTables {
    std::vector<std::shared_ptr<DataQuestList>> dataQuest;
    std::vector<std::shared_ptr<DataPriceFruit>> dataPriceFruit;
    std::vector<std::shared_ptr<DataPriceFruit>> dataPriceAnimal;
    std::vector<std::shared_ptr<BossInfo>> dataBoss;
    std::vector<std::shared_ptr<DataSkin>> dataSkin;
    int levelUnlockShop = 0;
    int levelUnlockFactory = 0;
    float timeBossAppear = 0;

    // Throws engine::DataError naming the file and field.
    static GameTables LoadFrom(const std::filesystem::path& dataDir);
    void FillInto(DataGame& data) const;
};

}  // namespace game
