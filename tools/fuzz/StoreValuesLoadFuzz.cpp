// A whole store as a damaged or edited file may hold it: any of the saved keys, each with an entry
// of any kind and value. Loading it must leave values the game can use: loading again what the next
// save writes changes nothing and logs nothing, counts stay at 0 or above, arrays stay within their
// lengths, and the prices, damage and stocks the game works out from the values stay in range.
//
// Input: records of [key index] [kind] [payload]; kind 0 an integer (4 bytes), 1 a real (4 bytes),
// 2 a text (length byte, then the bytes), 3 an int array (count byte, then 4 bytes each).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryStore.h"
#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/SaveGameController.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/harvest/FruitController.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradeTuning.h"

namespace {
using GM = game::GameManager;
using Value = engine::KeyValueStore::Value;

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool More() const { return at < size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::uint32_t Word() {
        std::uint32_t w = 0;
        for (int b = 0; b < 4; ++b) w |= static_cast<std::uint32_t>(Byte()) << (8 * b);
        return w;
    }
};

std::map<std::string, Value> Snapshot(engine::MemoryStore& store, const std::vector<std::string>& keys) {
    std::map<std::string, Value> out;
    for (const std::string& k : keys)
        if (auto v = store.Get(k)) out[k] = *v;
    return out;
}

bool SameEntries(const std::map<std::string, Value>& a, const std::map<std::string, Value>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end()) return false;
        // A stored NaN is the one value not equal to itself.
        const float* f = std::get_if<float>(&v);
        const float* g = std::get_if<float>(&it->second);
        if (f && g && *f != *f && *g != *g) continue;
        if (!(v == it->second)) return false;
    }
    return true;
}

void Load(engine::Engine& e) { e.CreateObject("Save")->AddComponent<game::SaveGameController>(); }

void Check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    static const std::vector<std::string> keys = game::SaveGameController::Keys();
    GM::ResetToDefaults();
    game::BossController::currentHp = 0;
    game::CreateBossController::timeCountDown = 0;

    auto store = std::make_shared<engine::MemoryStore>();
    Reader in{data, size};
    while (in.More()) {
        const std::string& key = keys[in.Byte() % keys.size()];
        switch (in.Byte() % 4) {
            case 0:
                store->SetInt(key, static_cast<std::int32_t>(in.Word()));
                break;
            case 1: {
                std::uint32_t w = in.Word();
                float f;
                std::memcpy(&f, &w, sizeof f);
                store->SetFloat(key, f);
                break;
            }
            case 2: {
                std::string text;
                for (int n = in.Byte(); n > 0 && in.More(); --n) text += static_cast<char>(in.Byte());
                store->SetString(key, text);
                break;
            }
            default: {
                std::vector<int> values;
                for (int n = in.Byte(); n > 0 && in.More(); --n) values.push_back(static_cast<int>(in.Word()));
                store->SetString(key, game::IntArrayCodec::Encode(values));
                break;
            }
        }
    }

    engine::Engine e;
    e.SetService<engine::KeyValueStore>(store);
    Load(e);

    // What the game works out from the loaded values.
    for (int n : {GM::totalCoin, GM::totalGem, GM::totalWood, GM::totalPointFruit, GM::woodOpenBridge,
                  GM::totalWatchAds, GM::amountProduct})
        Check(n >= 0);
    for (const auto* a : {&GM::totalFruit, &GM::numberQuest, &GM::levelUpgradeBlade, &GM::levelUpgradeCapacity,
                          &GM::levelUpgradeDelivery, &GM::levelUpgradeFactory, &GM::watchAdsPet})
        for (int n : *a) Check(n >= 0);
    for (const auto* a :
         {&GM::totalFruit, &GM::numberQuest, &GM::levelUpgradeBlade, &GM::levelUpgradeCapacity,
          &GM::levelUpgradeDelivery, &GM::levelUpgradeFactory, &GM::levelSkin, &GM::levelEffect, &GM::levelPet,
          &GM::watchAdsPet, &GM::bonusDailyRewards, &GM::firstTimeBooster, &GM::firstTimeDelivery})
        Check(a->size() <= 1024);
    Check(GM::levelUpgradeBlade.size() >= 4 && GM::levelUpgradeCapacity.size() >= 2 &&
          GM::levelUpgradeDelivery.size() >= 2 && GM::levelUpgradeFactory.size() >= 4 && GM::totalFruit.size() >= 3);
    Check(GM::stage >= 0 && GM::stage <= game::SaveGameController::kMaxStage);
    Check(game::CreateBossController::timeCountDown <= game::DataGame::kLongestBossInterval);
    game::UpgradeTuning upgrade;
    for (int line = 0; line < 3; ++line) Check(game::SystemUpgrade::PriceBlade(upgrade, line) >= 0);
    for (int line = 0; line < 2; ++line)
        Check(game::SystemUpgrade::PriceCapacity(upgrade, line) >= 0 &&
              game::SystemUpgrade::PriceDelivery(upgrade, line) >= 0);
    Check(game::FruitController::Damage(true) > 0);
    Check(game::SystemFactory::StoredNow(game::FactoryTuning{}, 1781524800000) >= 0);

    // What the next save writes loads back as it is, with nothing to say.
    Check(game::SaveGameController::SaveGame());
    auto saved = Snapshot(*store, keys);
    engine::Log::Clear();
    Load(e);
    for (const std::string& line : engine::Log::Lines())
        Check(line.find("Save store") == std::string::npos && line.find("preference") == std::string::npos &&
              line.find("Int32") == std::string::npos);
    Check(game::SaveGameController::SaveGame());
    Check(SameEntries(saved, Snapshot(*store, keys)));
    return 0;
}
