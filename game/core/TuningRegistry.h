#pragma once

// The designer values of the run, one struct per kind (UpgradeTuning, FactoryTuning, ...), each
// parsed once and kept: a feature, its panels, its templates and the bot all read the same values,
// and no panel opening, scene load or stage reload reads a file again. The start-up data check fills
// every kind from the assets' data folder; a kind asked for before that (tests, tools) is parsed
// from there with its LoadFrom the first time it is asked for. A bad file throws engine::DataError.

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace game {

class TuningRegistry {
  public:
    // The kept values of T.
    template <class T>
    static const T& Get() {
        std::lock_guard lock(Mutex());
        Slot<T>& slot = SlotOf<T>();
        if (!slot.fresh) Store(slot, T::LoadFrom(DataDir()));
        return *slot.value;
    }

    // Makes `values` the run's values of T (the data check keeps what it parsed). References handed
    // out before stay valid and see the new values.
    template <class T>
    static const T& Keep(T values) {
        std::lock_guard lock(Mutex());
        Slot<T>& slot = SlotOf<T>();
        Store(slot, std::move(values));
        return *slot.value;
    }

    // Every kind is parsed again the next time it is asked for, into the same place, so references
    // stay valid (a test that counts file reads starts from nothing).
    static void ForgetAll();

  private:
    template <class T>
    struct Slot {
        std::optional<T> value;
        bool fresh = false;
    };

    template <class T>
    static Slot<T>& SlotOf() {
        static Slot<T> slot;
        static const bool forgettable = (OnForget([] { slot.fresh = false; }), true);
        (void)forgettable;
        return slot;
    }

    template <class T>
    static void Store(Slot<T>& slot, T values) {
        if (slot.value)
            *slot.value = std::move(values);
        else
            slot.value.emplace(std::move(values));
        slot.fresh = true;
    }

    static std::recursive_mutex& Mutex();
    static void OnForget(std::function<void()> forget);
    static std::filesystem::path DataDir();
};

// The run's designer values of one kind: Tuning<UpgradeTuning>().priceUp.
template <class T>
const T& Tuning() {
    return TuningRegistry::Get<T>();
}

}  // namespace game
