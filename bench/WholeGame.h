#pragma once

// A stage with everything on it at once, for the frame and headless benchmarks: the save gives both
// delivery farmers hired, every pet owned and a boss due a few seconds in. Before each frame a new
// boss is kept due soon after the last one leaves, a booster box is kept due whenever fewer than two
// lie on the ground (the next harvest drops it), and a hired farmer back at his spot takes the
// player's load. The bot leaves boxes where they lie. Counts how many frames had each part of the
// game in play, so a run shows the scene was what it claims.

#include <string>
#include <vector>

namespace engine {
class Engine;
class KeyValueStore;
}  // namespace engine

namespace bench {

class WholeGame {
  public:
    // Seconds into the stage before the first boss, and between a boss leaving and the next.
    static constexpr float kBossDue = 2;
    static constexpr int kBoxesOnGround = 2;

    WholeGame();
    ~WholeGame();
    WholeGame(const WholeGame&) = delete;
    WholeGame& operator=(const WholeGame&) = delete;

    // Written into the save before the game loads it.
    static void Save(engine::KeyValueStore& store);

    // Before a frame, and timed with it (a hand-over it starts is game work): keeps the scene busy.
    void BeforeFrame(engine::Engine& engine);
    // After a frame of the gameplay scene that counts: notes what was in play.
    void Count(engine::Engine& engine);

    struct Seen {
        long frames = 0, boss = 0, bossHits = 0, goldZombies = 0, gemZombies = 0, boxes = 0, farmersWalking = 0,
             pets = 0;
    };
    const Seen& seen() const { return seen_; }
    // Each count but the boss's hits as a share of the frames, by name ("boss", "gold_zombies", ...).
    std::vector<std::pair<std::string, double>> Shares() const;

  private:
    Seen seen_;
    int lastBossHp_ = -1;
    bool takeBoosts_;
};

}  // namespace bench
