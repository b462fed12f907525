#pragma once

// The designers' records: quest rows, produce prices and weights, bosses and skins.

#include <memory>
#include <string>
#include <vector>

namespace game {

struct DataQuest {
    int idFruit = 0;
    int amountRequired = 0;
};

struct DataQuestList {
    std::vector<DataQuest> listDataQuest;  // one to three rows, row i is quest slot i
};

struct DataPriceFruit {
    int idFruit = 0;
    int pointFruit = 0;
    int priceFruit = 0;
    std::string name;  // the designer's name, also the name of the produce's art
};

enum class TypeReward { Coin = 0, Gem = 1 };

struct RewardInfo {
    TypeReward typeReward = TypeReward::Coin;
    int amount = 0;
    int coinDrop = 0;
};

struct BossInfo {
    float speed = 0;
    int hp = 0;
    int strength = 0;
    RewardInfo rewardInfo;
    std::string name;  // the designer's name, which picks the boss's look
};

struct DataSkin {
    int id = 0;
    int type = 0;  // 0 blade strength, 1 capacity, 2 walking speed, 3 boost seconds
    std::vector<int> data;
};

}  // namespace game
