/*
 * Keeps the game's tables in static lists and answers lookups on them by position. Start appends
 * the component's records to the lists, and QuestsOfStage and PriceOf then index into them, so the
 * order of entries matters and the lists must be empty before a fill.
 */
#include "game/core/DataGame.h"

#include <algorithm>

#include "game/core/ProduceId.h"

namespace game {

std::vector<std::shared_ptr<DataQuestList>> DataGame::listDataQuest;
std::vector<std::shared_ptr<DataPriceFruit>> DataGame::listDataPriceFruit;
std::vector<std::shared_ptr<DataPriceFruit>> DataGame::listDataPriceAnimal;
std::vector<std::shared_ptr<DataSkin>> DataGame::listDataSkin;
std::vector<std::shared_ptr<BossInfo>> DataGame::listDataBoss;
int DataGame::_levelUnlockShop = 0;
int DataGame::_levelUnlockFactory = 0;
float DataGame::_timeBossAppear = 0;

void DataGame::Start() {
    listDataQuest.insert(listDataQuest.end(), dataQuest.begin(), dataQuest.end());
    listDataPriceFruit.insert(listDataPriceFruit.end(), dataPriceFruit.begin(), dataPriceFruit.end());
    listDataPriceAnimal.insert(listDataPriceAnimal.end(), dataPriceAnimal.begin(), dataPriceAnimal.end());
    listDataSkin.insert(listDataSkin.end(), dataSkin.begin(), dataSkin.end());
    listDataBoss.insert(listDataBoss.end(), dataBoss.begin(), dataBoss.end());
    _levelUnlockShop = levelUnlockShop;
    _levelUnlockFactory = levelUnlockFactory;
    _timeBossAppear = timeBossAppear;
}

const std::vector<DataQuest>& DataGame::QuestsOfStage(int stage) {
    static const std::vector<DataQuest> none;
    // The negative test has to precede the cast to size_t, where -1 would turn into a huge number
    // and be clamped to the last stage.
    if (listDataQuest.empty() || stage < 0) return none;
    // With five lists, stage 7 gives min(7, 4) = 4. The subtraction relies on the empty check
    // above.
    size_t i = std::min(static_cast<size_t>(stage), listDataQuest.size() - 1);
    return listDataQuest[i]->listDataQuest;
}

// The result is borrowed from the table's shared record, so callers must not delete it or count on
// it after ClearTables.
const DataPriceFruit* DataGame::PriceOf(int produceId) {
    int k = ProduceId::Entry(produceId);
    if (k < 0) return nullptr;
    const auto& table = ProduceId::IsCrop(produceId) ? listDataPriceFruit : listDataPriceAnimal;
    return k < static_cast<int>(table.size()) ? table[k].get() : nullptr;
}

void DataGame::ClearTables() {
    listDataQuest.clear();
    listDataPriceFruit.clear();
    listDataPriceAnimal.clear();
    listDataSkin.clear();
    listDataBoss.clear();
    _levelUnlockShop = _levelUnlockFactory = 0;
    _timeBossAppear = 0;
}

}  // namespace game
