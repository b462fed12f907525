/*
 * Reads the five data files in turn into the tables, limiting each object to its known fields and
 * each number to its range. Produce comes before quests because quest rows are checked against the
 * price lists just read. The tables are filled in place, so an error thrown part way leaves the
 * earlier files' records in them. Lists are cleared before they are refilled, so loading again
 * does not double them.
 */
#include "game/core/DataGameLoader.h"

#include <string>

#include "engine/io/AssetPaths.h"
#include "engine/io/JsonFile.h"
#include "game/core/DataGame.h"
#include "game/core/ProduceId.h"

namespace game {

namespace {
using engine::JsonReader;

// Requires the entry's id to equal the place it takes in the tables, so a reordered or skipped
// entry stops the load instead of giving a produce another one's price.
std::shared_ptr<DataPriceFruit> ReadPrice(const JsonReader& r, int expectedId) {
    r.AllowOnly({"id", "name", "points", "price"});
    auto p = std::make_shared<DataPriceFruit>();
    p->idFruit = r["id"].Int();
    if (p->idFruit != expectedId)
        r["id"].Fail("expected " + std::to_string(expectedId) + " (entries are looked up by their position)");
    p->name = r["name"].String();
    p->pointFruit = r["points"].IntInRange(0, 10000);
    p->priceFruit = r["price"].IntInRange(0, 1000000);
    return p;
}
}  // namespace

void DataGameLoader::Load(GameTables& data) { LoadFrom(engine::AssetPaths::Resolve("data"), data); }

void DataGameLoader::LoadFrom(const std::filesystem::path& dir, GameTables& data) {
    JsonReader produce = engine::JsonFile::Load(dir / "produce.json");
    produce.AllowOnly({"crops", "animals"});
    data.dataPriceFruit.clear();
    // At most 100 crops, because their ids are their positions and 100 is the first animal id.
    auto crops = produce["crops"].Items(1, 100);
    for (size_t k = 0; k < crops.size(); ++k) data.dataPriceFruit.push_back(ReadPrice(crops[k], static_cast<int>(k)));
    data.dataPriceAnimal.clear();
    // There may be no animals at all. The limit of 900 keeps the last id, 100 + 899, at 999.
    auto animals = produce["animals"].Items(0, 900);
    for (size_t k = 0; k < animals.size(); ++k)
        data.dataPriceAnimal.push_back(ReadPrice(animals[k], 100 + static_cast<int>(k)));

    JsonReader quests = engine::JsonFile::Load(dir / "quests.json");
    quests.AllowOnly({"stages"});
    data.dataQuest.clear();
    for (const JsonReader& stage : quests["stages"].Items(1)) {
        stage.AllowOnly({"rows"});
        auto list = std::make_shared<DataQuestList>();
        for (const JsonReader& row : stage["rows"].Items(1, 3)) {
            row.AllowOnly({"produce", "amount"});
            DataQuest q;
            q.idFruit = row["produce"].Int();
            int entry = ProduceId::Entry(q.idFruit);
            // The id's kind picks the list its entry is measured against. With 12 crops and 3
            // animals, ids 0 to 11 and 100 to 102 are known, while 12 or 103 fails.
            bool known =
                entry >= 0 && entry < static_cast<int>(ProduceId::IsCrop(q.idFruit) ? data.dataPriceFruit.size()
                                                                                    : data.dataPriceAnimal.size());
            if (!known)
                row["produce"].Fail("expected a produce id listed in produce.json, found " + std::to_string(q.idFruit));
            // Only the rows already accepted are in the list, so the second of two equal rows is
            // the one reported.
            for (const DataQuest& other : list->listDataQuest)
                if (other.idFruit == q.idFruit) row["produce"].Fail("expected each produce once per stage");
            q.amountRequired = row["amount"].IntInRange(1, 100000);
            list->listDataQuest.push_back(q);
        }
        // Stages have no id of their own: the order in the file is the order of play.
        data.dataQuest.push_back(list);
    }

    JsonReader bosses = engine::JsonFile::Load(dir / "bosses.json");
    bosses.AllowOnly({"bosses"});
    data.dataBoss.clear();
    // At least one boss is required. The records keep the file's order, and GameManager::indexBoss
    // picks among them by position, so reordering the file changes which boss a saved index means.
    for (const JsonReader& b : bosses["bosses"].Items(1)) {
        b.AllowOnly({"name", "speed", "hp", "strength", "reward"});
        auto info = std::make_shared<BossInfo>();
        info->name = b["name"].String();
        info->speed = b["speed"].FloatInRange(0.1f, 50);
        info->hp = b["hp"].IntInRange(1, 10000000);
        info->strength = b["strength"].IntInRange(0, 1000);
        JsonReader reward = b["reward"];
        reward.AllowOnly({"type", "amount", "coinDrop"});
        std::string type = reward["type"].String();
        // The match is exact, so "Coin" is refused. Failing on an unknown word keeps the record's
        // default, Coin, from standing in for a misspelt type.
        if (type == "coin")
            info->rewardInfo.typeReward = TypeReward::Coin;
        else if (type == "gem")
            info->rewardInfo.typeReward = TypeReward::Gem;
        else
            reward["type"].Fail("expected \"coin\" or \"gem\", found \"" + type + "\"");
        info->rewardInfo.amount = reward["amount"].IntInRange(0, 10000000);
        info->rewardInfo.coinDrop = reward["coinDrop"].IntInRange(0, 1000000);
        data.dataBoss.push_back(info);
    }

    JsonReader skins = engine::JsonFile::Load(dir / "skins.json");
    skins.AllowOnly({"skins"});
    data.dataSkin.clear();
    // The same minimum and maximum demand exactly kSkinCount entries, so with the check below the
    // ids run from 0 to 14 without gaps.
    auto skinItems = skins["skins"].Items(kSkinCount, kSkinCount);
    for (size_t k = 0; k < skinItems.size(); ++k) {
        const JsonReader& s = skinItems[k];
        s.AllowOnly({"id", "name", "type", "data"});
        auto skin = std::make_shared<DataSkin>();
        skin->id = s["id"].Int();
        if (skin->id != static_cast<int>(k))
            s["id"].Fail("expected " + std::to_string(k) + " (skins are looked up by position)");
        // Read only to check that the name is there as text; DataSkin has no field for it.
        s["name"].String();
        skin->type = s["type"].IntInRange(0, 3);
        // Each skin needs at least one value; what the values measure depends on its type.
        for (const JsonReader& v : s["data"].Items(1)) skin->data.push_back(v.IntInRange(0, 100000));
        data.dataSkin.push_back(skin);
    }

    JsonReader progression = engine::JsonFile::Load(dir / "progression.json");
    progression.AllowOnly({"levelUnlockShop", "levelUnlockFactory", "timeBossAppear"});
    data.levelUnlockShop = progression["levelUnlockShop"].IntInRange(0, 1000);
    data.levelUnlockFactory = progression["levelUnlockFactory"].IntInRange(0, 1000);
    // At least one second, so the interval can be neither zero nor negative.
    data.timeBossAppear = progression["timeBossAppear"].FloatInRange(1, DataGame::kLongestBossInterval);
}

}  // namespace game
