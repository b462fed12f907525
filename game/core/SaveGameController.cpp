/*
 * Lists the game's own store keys, merges them with the features' keys into one table ordered by
 * place, and walks that table to save, load, reset or name the entries. StoreEntry moves each
 * single value, while the values themselves stay in the fields the keys point to. On creation the
 * store is loaded before the factory time is fixed, because that step looks at the loaded text. A
 * feature has to be registered before a save or load for its keys to take part in it.
 */
#include "game/core/SaveGameController.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/io/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/core/StoreEntry.h"
#include "game/core/TimeStamp.h"
#include "game/wiring/Features.h"

namespace game {

engine::Handle<SaveGameController> SaveGameController::instance;

namespace {
using GM = GameManager;

// Null when no engine is running or it has no store, so callers check before use.
engine::KeyValueStore* Store() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->GetService<engine::KeyValueStore>() : nullptr;
}

constexpr StoreKey::Range kStages{0, SaveGameController::kMaxStage};

// The keys of the game's own state; the features add theirs (the boss's, the factory's, ...), and
// the places of all of them together make the store's order.
const std::vector<StoreKey>& OwnKeys() {
    // The leading number is the key's place, by which Table sorts these among the features' keys.
    // The last key may hold 9999 + 1 = 10000 entries, so that index 9999 still fits.
    static const std::vector<StoreKey> keys{
        StoreKey::Int(4, "key_stage", &GM::key_stage, 0, kStages),
        StoreKey::Int(5, "stage", &GM::stage, 0, kStages),
        StoreKey::Int(6, "totalCoin", &GM::totalCoin, 0, StoreKey::kCount),
        StoreKey::Int(7, "totalGem", &GM::totalGem, 0, StoreKey::kCount),
        // Below 0 no tree of a stage could pay the bridge again.
        StoreKey::Int(8, "totalWood", &GM::totalWood, 0, StoreKey::kCount),
        StoreKey::Int(9, "totalPointFruit", &GM::totalPointFruit, 0, StoreKey::kCount),
        StoreKey::Int(12, "tutorial", &GM::tutorial, 0, StoreKey::Range{0, 3}),
        StoreKey::Int(13, "woodOpenBridge", &GM::woodOpenBridge, 0, StoreKey::kCount),
        StoreKey::Int(14, "isUnlockBridge", &GM::isUnlockBridge, 0),
        StoreKey::Int(19, "totalWatchAds", &GM::totalWatchAds, 0, StoreKey::kCount),
        // Below 0 a slot could never be delivered or a row never completed.
        StoreKey::IntArray(27, "totalFruit", &GM::totalFruit, GM::DefaultArray("totalFruit"), StoreKey::kCount),
        StoreKey::IntArray(30, "numberQuest", &GM::numberQuest, GM::DefaultArray("numberQuest"), StoreKey::kCount),
        // One entry per stage played, so it may grow past its default up to the last stage there is.
        StoreKey::IntArray(36, "key_playStage", &GM::key_playStage, GM::DefaultArray("key_playStage"), std::nullopt,
                           static_cast<std::size_t>(SaveGameController::kMaxStage) + 1),
    };
    return keys;
}

// Every key, in the store's order.
std::vector<const StoreKey*> Table() {
    // Built anew on each call, so features registered since the last call are included.
    std::vector<const StoreKey*> keys;
    for (const StoreKey& k : OwnKeys()) keys.push_back(&k);
    for (const Feature& f : Features::All())
        for (const StoreKey& k : f.storeKeys) keys.push_back(&k);
    // Keys that share a place keep the order they were added in: the game's own first, then the
    // features' in list order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const StoreKey* a, const StoreKey* b) { return a->place < b->place; });
    return keys;
}

}  // namespace

std::vector<std::string> SaveGameController::Keys() {
    std::vector<std::string> names;
    for (const StoreKey* key : Table()) names.push_back(key->name);
    return names;
}

bool SaveGameController::SaveGame() {
    // Has to run before the fields are written, so that what it settles is part of this save; it
    // runs even when there is no store.
    if (beforeSave) beforeSave();
    engine::KeyValueStore* store = Store();
    if (!store) return false;
    return store->RunTransaction([store] { WriteAll(*store); });
}

void SaveGameController::WriteAll(engine::KeyValueStore& store) {
    for (const StoreKey* key : Table()) StoreEntry::Write(store, *key);
}

// Changes the fields in memory and leaves the store alone until the next save.
void SaveGameController::ResetAll() {
    for (const StoreKey* key : Table())
        std::visit(
            [](const auto& f) {
                using F = std::decay_t<decltype(f)>;
                // The branches are chosen at compile time because the field kinds differ: text has
                // no default and goes back to no value, arrays name theirs differently from the
                // plain kinds.
                if constexpr (std::is_same_v<F, StoreKey::TextField>)
                    *f.field = std::nullopt;
                else if constexpr (std::is_same_v<F, StoreKey::IntArrayField>)
                    *f.field = f.defaults;
                else
                    *f.field = f.def;
            },
            key->field);
}

void SaveGameController::LoadGame() {
    engine::KeyValueStore* store = Store();
    if (!store) return;
    for (const StoreKey* key : Table()) StoreEntry::Load(*store, *key);
}

void SaveGameController::FixTime() {
    // Stamps a text that is present but empty; a missing value or an existing stamp is left alone.
    if (!GM::saveTimeMakeProduct || !GM::saveTimeMakeProduct->empty()) return;
    auto* clock = engine().GetService<engine::Clock>();
    if (!clock) return;
    engine::LocalDateTime now = clock->Now();
    // Seconds and the millisecond part are joined into one count: 5 s and 250 ms give 5250.
    GM::saveTimeMakeProduct = TimeStamp::FromUnixMillis(now.unixSeconds * 1000 + now.millisecond);
}

void SaveGameController::OnCreate() {
    if (!instance.Get()) {
        // The first controller claims the handle and its object outlives scene loads; a later one
        // finds the handle taken and has its own object destroyed.
        instance = this;
        engine().KeepAcrossLoads(&gameObject());
    } else if (instance.Get() != this) {
        engine().Destroy(&gameObject());
    }
    LoadGame();
    FixTime();
}

// The flag is ignored, so going to pause and coming back both save.
void SaveGameController::OnApplicationPause(bool) { SaveGame(); }

void SaveGameController::OnApplicationQuit() { SaveGame(); }

}  // namespace game
