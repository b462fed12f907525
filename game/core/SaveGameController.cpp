#include "game/core/SaveGameController.h"

#include <algorithm>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Clock.h"
#include "engine/io/KeyValueStore.h"
#include "game/core/GameManager.h"
#include "game/core/IntArrayCodec.h"
#include "game/core/TimeStamp.h"
#include "game/wiring/Features.h"

namespace game {

engine::Handle<SaveGameController> SaveGameController::instance;

namespace {
using GM = GameManager;

engine::KeyValueStore* Store() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->GetService<engine::KeyValueStore>() : nullptr;
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

constexpr StoreKey::Range kStages{0, SaveGameController::kMaxStage};

// The keys of the game's own state; the features add theirs (the boss's, the factory's, ...), and
// the places of all of them together make the store's order.
const std::vector<StoreKey>& OwnKeys() {
    static const std::vector<StoreKey> keys{
        StoreKey::Int(4, "key_stage", &GM::key_stage, kStages),
        StoreKey::Int(5, "stage", &GM::stage, kStages),
        StoreKey::Int(6, "totalCoin", &GM::totalCoin),
        StoreKey::Int(7, "totalGem", &GM::totalGem),
        StoreKey::Int(8, "totalWood", &GM::totalWood),
        StoreKey::Int(9, "totalPointFruit", &GM::totalPointFruit),
        StoreKey::Int(12, "tutorial", &GM::tutorial, StoreKey::Range{0, 3}),
        StoreKey::Int(13, "woodOpenBridge", &GM::woodOpenBridge),
        StoreKey::Int(14, "isUnlockBridge", &GM::isUnlockBridge),
        StoreKey::Int(19, "totalWatchAds", &GM::totalWatchAds),
        StoreKey::IntArray(27, "totalFruit", &GM::totalFruit, GM::DefaultArray("totalFruit")),
        StoreKey::IntArray(30, "numberQuest", &GM::numberQuest, GM::DefaultArray("numberQuest")),
        // One entry per stage played, so it may grow past its default up to the last stage there is.
        StoreKey::IntArray(36, "key_playStage", &GM::key_playStage, GM::DefaultArray("key_playStage"),
                           static_cast<std::size_t>(SaveGameController::kMaxStage) + 1),
    };
    return keys;
}

// Every key, in the store's order.
std::vector<const StoreKey*> Table() {
    std::vector<const StoreKey*> keys;
    for (const StoreKey& k : OwnKeys()) keys.push_back(&k);
    for (const Feature& f : Features::All())
        for (const StoreKey& k : f.storeKeys) keys.push_back(&k);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const StoreKey* a, const StoreKey* b) { return a->place < b->place; });
    return keys;
}

void Write(engine::KeyValueStore& store, const StoreKey& key) {
    const std::string& name = key.name;
    std::visit(Overloaded{
                   [&](int* f) { store.SetInt(name, *f); },
                   [&](float* f) { store.SetFloat(name, *f); },
                   [&](std::optional<std::string>* f) { store.SetString(name, f->value_or("")); },
                   [&](bool* f) { store.SetInt(name, *f ? 1 : 0); },
                   [&](const StoreKey::IntArrayField& a) { store.SetString(name, IntArrayCodec::Encode(*a.field)); },
               },
               key.field);
}

void LoadIntArray(engine::KeyValueStore& store, const std::string& key, const StoreKey::IntArrayField& array) {
    IntArrayCodec::Error error;
    std::vector<int> values = IntArrayCodec::Decode(store.GetString(key), error);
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
    if (error != IntArrayCodec::Error::None) {
        *array.field = array.defaults;
        return;
    }
    for (size_t k = values.size(); k < array.defaults.size(); ++k) values.push_back(array.defaults[k]);
    *array.field = std::move(values);
}

// A key the store lacks leaves its field as it is.
void Read(engine::KeyValueStore& store, const StoreKey& key) {
    const std::string& name = key.name;
    if (!store.HasKey(name)) return;
    std::visit(Overloaded{
                   [&](int* f) { *f = store.GetInt(name, *f); },
                   [&](float* f) { *f = store.GetFloat(name, *f); },
                   [&](std::optional<std::string>* f) { *f = store.GetString(name, f->value_or("")); },
                   [&](bool* f) { *f = store.GetInt(name, *f ? 1 : 0) == 1; },
                   [&](const StoreKey::IntArrayField& a) { LoadIntArray(store, name, a); },
               },
               key.field);
}

// A damaged or edited store must not make the game read past a table or grow an array without end:
// the values the game indexes or sizes by are brought into their range.
void Bound(const StoreKey& key) {
    if (int* const* f = std::get_if<int*>(&key.field); f && key.range)
        **f = std::clamp(**f, key.range->lo, key.range->hi);
    if (auto* a = std::get_if<StoreKey::IntArrayField>(&key.field); a && a->field->size() > a->longest)
        a->field->resize(a->longest);
}
}  // namespace

std::vector<std::string> SaveGameController::Keys() {
    std::vector<std::string> names;
    for (const StoreKey* key : Table()) names.push_back(key->name);
    return names;
}

bool SaveGameController::SaveGame() {
    if (beforeSave) beforeSave();
    engine::KeyValueStore* store = Store();
    if (!store) return false;
    return store->RunTransaction([store] {
        for (const StoreKey* key : Table()) Write(*store, *key);
    });
}

void SaveGameController::LoadGame() {
    engine::KeyValueStore* store = Store();
    if (!store) return;
    std::vector<const StoreKey*> table = Table();
    for (const StoreKey* key : table) Read(*store, *key);
    for (const StoreKey* key : table) Bound(*key);
}

void SaveGameController::FixTime() {
    if (!GM::saveTimeMakeProduct || !GM::saveTimeMakeProduct->empty()) return;
    auto* clock = engine().GetService<engine::Clock>();
    if (!clock) return;
    engine::LocalDateTime now = clock->Now();
    GM::saveTimeMakeProduct = TimeStamp::FromUnixMillis(now.unixSeconds * 1000 + now.millisecond);
}

void SaveGameController::OnCreate() {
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
