#pragma once

// Every coin the player is paid goes through Pay, which credits the purse and counts the coins
// under where they came from, so a run can tell what its income is made of. The counts only grow;
// a reader keeps its own snapshot and subtracts.

#include <array>
#include <cstdint>

namespace game {

enum class CoinSource { Sales, Quests, Bosses, Zombies, Factory, Gifts };

class CoinLedger {
  public:
    static constexpr int kSources = 6;
    using Counts = std::array<std::int64_t, kSources>;

    // Adds the coins to GameManager::totalCoin and counts what actually went in (the purse stops at
    // the int limit, and so does the count). Returns the coins added.
    static int Pay(CoinSource source, std::int64_t coins);
    static std::int64_t Paid(CoinSource source) { return counts_[Index(source)]; }
    static const Counts& All() { return counts_; }
    // The log's word for a source ("sales", "quests", ...).
    static const char* Name(CoinSource source);
    static const char* Name(int index);
    static void Reset() { counts_ = {}; }

  private:
    static constexpr int Index(CoinSource s) { return static_cast<int>(s); }
    static inline Counts counts_{};
};

}  // namespace game
