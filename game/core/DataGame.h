#pragma once

// The designers' tables (its GameTables part). Before its first frame the component copies them
// into static lists that every later scene reads; the records are shared, not copied, and never
// change after start-up.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/DataRecords.h"
#include "game/core/GameTables.h"

namespace game {

class DataGame : public engine::Component, public GameTables {
  public:
    // The longest boss interval, in seconds, the tables may give.
    static constexpr float kLongestBossInterval = 100000;

    static std::vector<std::shared_ptr<DataQuestList>> listDataQuest;
    static std::vector<std::shared_ptr<DataPriceFruit>> listDataPriceFruit;
    static std::vector<std::shared_ptr<DataPriceFruit>> listDataPriceAnimal;
    static std::vector<std::shared_ptr<DataSkin>> listDataSkin;
    static std::vector<std::shared_ptr<BossInfo>> listDataBoss;
    static int _levelUnlockShop;
    static int _levelUnlockFactory;
    static float _timeBossAppear;

    void Start() override;

    // The quest rows of a stage. Stages past the last configured one replay the last one's rows,
    // so a player who finishes every designed stage keeps playing; empty before the tables load.
    static const std::vector<DataQuest>& QuestsOfStage(int stage);
    // The price and weight entry of a produce id (crops 0-99, animals 100-999), or null.
    static const DataPriceFruit* PriceOf(int produceId);

    // Empties the static tables; the app does it once at start, tests before each case.
    static void ClearTables();
};

}  // namespace game
