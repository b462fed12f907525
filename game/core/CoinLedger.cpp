/*
 * Pays coins into the purse and counts them by source.
 */
#include "game/core/CoinLedger.h"

#include "game/core/GameManager.h"
#include "game/core/Saturating.h"

namespace game {

namespace {
// Indexed by CoinSource, so the order must match the enum's.
constexpr const char* kNames[CoinLedger::kSources] = {"sales", "quests", "bosses", "zombies", "factory", "gifts"};
}

int CoinLedger::Pay(CoinSource source, std::int64_t coins) {
    // The count takes the purse's real change: at 47 below the int limit, paying 100 counts 47.
    const int before = GameManager::totalCoin;
    Saturating::AddTo(GameManager::totalCoin, coins);
    const std::int64_t added = std::int64_t{GameManager::totalCoin} - before;
    counts_[Index(source)] += added;
    return Saturating::Clamp(added);
}

const char* CoinLedger::Name(CoinSource source) { return Name(Index(source)); }

const char* CoinLedger::Name(int index) { return index >= 0 && index < kSources ? kNames[index] : "?"; }

}  // namespace game
