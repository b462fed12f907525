/*
 * Keeps unpaid hand-overs in a map by rising id, where removing an entry is what makes its payment
 * happen once.
 */
#include "game/economy/HandOverLedger.h"

#include <utility>

#include "game/core/SaveGameController.h"

namespace game {

std::map<HandOverLedger::Id, std::function<void()>>& HandOverLedger::Pending() {
    static std::map<Id, std::function<void()>> pending;
    return pending;
}

HandOverLedger::Id HandOverLedger::Open(std::function<void()> settle) {
    // Set on each Open, so the hook is in place before anything can be pending.
    SaveGameController::beforeSave = &HandOverLedger::SettleAll;
    Id id = next_++;
    Pending().emplace(id, std::move(settle));
    return id;
}

bool HandOverLedger::Settle(Id id) {
    auto& pending = Pending();
    auto it = pending.find(id);
    if (it == pending.end()) return false;
    // Taken out before it runs, so a settlement that saves cannot run itself again.
    std::function<void()> settle = std::move(it->second);
    pending.erase(it);
    if (settle) settle();
    return true;
}

bool HandOverLedger::IsPending(Id id) { return Pending().count(id) > 0; }

// Looks up the first entry anew each round, since a settlement may change the map. The lowest id
// is the oldest, and settlements opened meanwhile are run too.
void HandOverLedger::SettleAll() {
    while (!Pending().empty()) Settle(Pending().begin()->first);
}

size_t HandOverLedger::PendingCount() { return Pending().size(); }

void HandOverLedger::Clear() { Pending().clear(); }

}  // namespace game
