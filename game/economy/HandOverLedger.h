#pragma once

// Hand-overs that empty the player's storage at once but pay out only when the first flying
// piece lands. Each one leaves a pending settlement here; the first landing settles it, and so
// does SettleAll before the game saves or the scene goes away, so a quit in mid-flight loses
// nothing and a landing afterwards pays nothing twice.

#include <cstdint>
#include <functional>
#include <map>

namespace game {

class HandOverLedger {
  public:
    using Id = std::uint64_t;

    // Registers a settlement and returns its id (never 0). Also installs the save hook.
    static Id Open(std::function<void()> settle);
    // Runs the settlement once; false when it was already settled or is unknown.
    static bool Settle(Id id);
    static bool IsPending(Id id);
    // Settles every pending hand-over, oldest first.
    static void SettleAll();
    static size_t PendingCount();
    // Forgets every pending settlement without running it (tests, a fresh game).
    static void Clear();

  private:
    static std::map<Id, std::function<void()>>& Pending();
    static inline Id next_ = 1;
};

}  // namespace game
