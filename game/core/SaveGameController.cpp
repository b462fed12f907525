/*
 * Copies the game's static state to and from the key-value store. Two tables pair a key with a
 * pointer to its field, and four values whose form fits neither table are handled by hand. A save
 * runs the beforeSave hook first and then writes everything inside one transaction. A load
 * overwrites just the fields whose key is present, pads or replaces arrays from their defaults,
 * and ends by clamping the values used as indices or sizes. On creation the load comes before the
 * time stamp is filled in, because the load may replace the stamp.
 */
#include "game/core/SaveGameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "game/boss/BossController.h"
#include "game/boss/CreateBossController.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/TimeStamp.h"

namespace game {

engine::Handle<SaveGameController> SaveGameController::instance;

namespace {
using GM = GameManager;

// Looked up afresh on each call and possibly null, for instance when no engine is running, so a
// caller has to test the result before using it.
engine::KeyValueStore* Store() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->GetService<engine::KeyValueStore>() : nullptr;
}

// Holds the address of a static field, so one loop can save the ints and another load them without
// naming any.
struct IntKey {
    const char* key;
    int* field;
};
// The same pairing for int arrays, which go through IntArrayCodec and are stored as text.
struct ArrayKey {
    const char* key;
    std::vector<int>* field;
};

// Keys 1 to 22 of the stored table, in order.
const std::vector<IntKey>& IntKeys() {
    // Built once on first use. A new int field needs just a row here to be saved, loaded and
    // listed by Keys(); if the game indexes by it, it also needs a clamp in BoundLoaded.
    static const std::vector<IntKey> keys{
        {"idSkin", &GM::idSkin},
        {"key_sound", &GM::key_sound},
        {"key_music", &GM::key_music},
        {"key_stage", &GM::key_stage},
        {"stage", &GM::stage},
        {"totalCoin", &GM::totalCoin},
        {"totalGem", &GM::totalGem},
        {"totalWood", &GM::totalWood},
        {"totalPointFruit", &GM::totalPointFruit},
        {"deliverySell", &GM::deliverySell},
        {"deliveryQuest", &GM::deliveryQuest},
        {"tutorial", &GM::tutorial},
        {"woodOpenBridge", &GM::woodOpenBridge},
        {"isUnlockBridge", &GM::isUnlockBridge},
        {"saveDay", &GM::saveDay},
        {"amountProduct", &GM::amountProduct},
        {"key_language", &GM::key_language},
        {"idEffect", &GM::idEffect},
        {"totalWatchAds", &GM::totalWatchAds},
        {"indexBoss", &GM::indexBoss},
        {"currentHpBoss", &BossController::currentHp},
        {"countTimeBooster", &GM::countTimeBooster},
    };
    return keys;
}

// Keys 27 to 40.
const std::vector<ArrayKey>& ArrayKeys() {
    // The key does double duty: GM::DefaultArray takes it to find the field's default, which sets
    // the shortest length after a load and, except for key_playStage, the longest.
    static const std::vector<ArrayKey> keys{
        {"totalFruit", &GM::totalFruit},
        {"firstTimeBooster", &GM::firstTimeBooster},
        {"firstTimeDelivery", &GM::firstTimeDelivery},
        {"numberQuest", &GM::numberQuest},
        {"levelUpgradeBlade", &GM::levelUpgradeBlade},
        {"levelUpgradeCapacity", &GM::levelUpgradeCapacity},
        {"levelUpgradeDelivery", &GM::levelUpgradeDelivery},
        {"levelSkin", &GM::levelSkin},
        {"levelUpgradeFactory", &GM::levelUpgradeFactory},
        {"key_playStage", &GM::key_playStage},
        {"bonusDailyRewards", &GM::bonusDailyRewards},
        {"levelEffect", &GM::levelEffect},
        {"levelPet", &GM::levelPet},
        {"watchAdsPet", &GM::watchAdsPet},
    };
    return keys;
}
}  // namespace

const std::vector<std::string>& SaveGameController::Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (auto& i : IntKeys()) k.push_back(i.key);
        // These are keys 23 to 26, between the 22 ints and the 14 arrays. The order repeats that
        // of the writes in SaveGame, so a key added there belongs at the same place here.
        for (const char* s : {"timeSpawnZombieGem", "timeCountDownBoss", "saveTimeMakeProduct", "isFirstBoss"})
            k.push_back(s);
        for (auto& a : ArrayKeys()) k.push_back(a.key);
        return k;
    }();
    return keys;
}

bool SaveGameController::SaveGame() {
    // Runs before the first write, so whatever it settles is part of this save, and before the
    // store is looked up, so it takes effect even when the save then fails.
    if (beforeSave) beforeSave();
    engine::KeyValueStore* store = Store();
    if (!store) return false;
    return store->RunTransaction([store] {
        for (auto& i : IntKeys()) store->SetInt(i.key, *i.field);
        store->SetFloat("timeSpawnZombieGem", GM::timeSpawnZombieGem);
        store->SetFloat("timeCountDownBoss", CreateBossController::timeCountDown);
        // The store has no form for an unset optional, so the fallback text stands in for it, and
        // a later load leaves the optional set.
        store->SetString("saveTimeMakeProduct", GM::saveTimeMakeProduct.value_or(""));
        store->SetInt("isFirstBoss", GM::isFirstBoss ? 1 : 0);
        for (auto& a : ArrayKeys()) store->SetString(a.key, IntArrayCodec::Encode(*a.field));
    });
}

// Replaces the field as a whole and leaves it at least as long as its default. With a default of
// {0, 0, 0} and a stored {5}, the field becomes {5, 0, 0}; extra stored entries stay for now and
// are cut in BoundLoaded.
void SaveGameController::LoadIntArray(engine::KeyValueStore& store, const std::string& key, std::vector<int>& field) {
    IntArrayCodec::Error error;
    std::vector<int> values = IntArrayCodec::Decode(store.GetString(key), error);
    std::vector<int> defaults = GM::DefaultArray(key);
    // The kind of error decides only the log line; the fallback to the defaults is the same for
    // each.
    switch (error) {
        case IntArrayCodec::Error::None:
            break;
        case IntArrayCodec::Error::BadMarker:
            engine::Log::Error(key + " is not a " + "Int32" + " array");
            break;
        case IntArrayCodec::Error::BadLength:
        case IntArrayCodec::Error::NotBase64:
            engine::Log::Error("Corrupt preference file for " + key);
            break;
    }
    // A broken entry falls back to the default array, and a short one is padded with the default's
    // tail, so code that indexes the field by its default length never reads past its end.
    if (error != IntArrayCodec::Error::None) {
        field = defaults;
        return;
    }
    for (size_t k = values.size(); k < defaults.size(); ++k) values.push_back(defaults[k]);
    field = std::move(values);
}

void SaveGameController::LoadGame() {
    engine::KeyValueStore* store = Store();
    if (!store) return;
    // A missing key leaves the field at its present value, so a store written before a key was
    // added still loads.
    for (auto& i : IntKeys())
        if (store->HasKey(i.key)) *i.field = store->GetInt(i.key, *i.field);
    if (store->HasKey("timeSpawnZombieGem"))
        GM::timeSpawnZombieGem = store->GetFloat("timeSpawnZombieGem", GM::timeSpawnZombieGem);
    if (store->HasKey("timeCountDownBoss"))
        CreateBossController::timeCountDown = store->GetFloat("timeCountDownBoss", CreateBossController::timeCountDown);
    if (store->HasKey("saveTimeMakeProduct"))
        GM::saveTimeMakeProduct = store->GetString("saveTimeMakeProduct", GM::saveTimeMakeProduct.value_or(""));
    // Just a stored 1 reads as true; any other number counts as false.
    if (store->HasKey("isFirstBoss")) GM::isFirstBoss = store->GetInt("isFirstBoss", GM::isFirstBoss ? 1 : 0) == 1;
    for (auto& a : ArrayKeys())
        if (store->HasKey(a.key)) LoadIntArray(*store, a.key, *a.field);
    // Has to follow the loads above, or a stored value could replace one that was already clamped.
    BoundLoaded();
}

void SaveGameController::BoundLoaded() {
    // A damaged or edited store must not make the game read past a table or grow an array without
    // end: the values the game indexes or sizes by are brought into their range.
    auto clamp = [](int& v, int lo, int hi) { v = v < lo ? lo : v > hi ? hi : v; };
    clamp(GM::stage, 0, kMaxStage);
    clamp(GM::key_stage, 0, kMaxStage);
    clamp(GM::tutorial, 0, 3);
    clamp(GM::key_sound, 0, 1);
    clamp(GM::key_music, 0, 1);
    clamp(GM::key_language, -1, 11);
    clamp(GM::indexBoss, 0, kMaxStage);
    // The upper bound is the last index of the default array: a default of 15 entries allows 0 to
    // 14.
    clamp(GM::idSkin, 0, static_cast<int>(GM::DefaultArray("levelSkin").size()) - 1);
    // Unlike the skin, the effect may also be -1, so code that indexes by it must rule that out
    // first.
    clamp(GM::idEffect, -1, static_cast<int>(GM::DefaultArray("levelEffect").size()) - 1);
    for (auto& a : ArrayKeys()) {
        // key_playStage may hold one entry for each stage from 0 to 9999, so 10000 in all. The
        // other arrays are cut to their default length, which, after the padding in LoadIntArray,
        // is exactly the length a loaded one ends with.
        size_t longest =
            std::string(a.key) == "key_playStage" ? static_cast<size_t>(kMaxStage) + 1 : GM::DefaultArray(a.key).size();
        if (a.field->size() > longest) a.field->resize(longest);
    }
}

void SaveGameController::FixTime() {
    // Fills only a stamp that is set but empty: an unset optional stays unset, and existing text
    // keeps its time.
    if (!GM::saveTimeMakeProduct || !GM::saveTimeMakeProduct->empty()) return;
    auto* clock = engine().GetService<engine::Clock>();
    if (!clock) return;
    engine::LocalDateTime now = clock->Now();
    // Whole seconds and the millisecond part are joined first: 12 s and 345 ms give 12345.
    GM::saveTimeMakeProduct = TimeStamp::FromUnixMillis(now.unixSeconds * 1000 + now.millisecond);
}

void SaveGameController::OnCreate() {
    // The test goes through the handle, so a controller created after the first one's object is
    // gone can take over the role.
    if (!instance.Get()) {
        instance = this;
        engine().KeepAcrossLoads(&gameObject());
    } else if (instance.Get() != this) {
        engine().Destroy(&gameObject());
    }
    LoadGame();
    FixTime();
}

void SaveGameController::OnApplicationPause(bool) { SaveGame(); }

void SaveGameController::OnApplicationQuit() { SaveGame(); }

}  // namespace game
