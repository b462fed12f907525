#pragma once

// Plays a recorded run back into an engine: added as its first system, it hands the input step the
// recorded events in place of any live ones, and before each tick sends the app events and screen
// size recorded there and gives the tick's length. ReplayClock and ReplayAdverts ask it for the
// recorded readings and answers. Whatever does not match the recording (a reading asked where none
// was made, another advert answer, a checkpoint's digest, the store at the end) ends the replay as
// failed, naming the first tick where the run went its own way.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/replay/ReplayLog.h"
#include "engine/ui/InputSystem.h"

namespace engine {

class Engine;

class ReplayPlayer : public EngineSystem, public InputSystem::Tap {
  public:
    using Snapshot = std::function<std::vector<ReplayStoreEntry>()>;

    static ReplayPlayer* Install(Engine& engine, ReplayLog log, Snapshot snapshot);
    ReplayPlayer(Engine& engine, ReplayLog log, Snapshot snapshot);

    const ReplayLog& log() const { return log_; }
    // True once every recorded tick has run, or the replay failed.
    bool Done() const;
    long ticksRun() const { return Tick(); }
    // Before each tick: sends what came before it and returns its length.
    float BeforeTick();
    // After the last tick: the game's values must be the recorded ones.
    void CheckEnd();
    // The replay ends here unjudged (the player stopped it); what the game reads after comes from
    // the recording as far as it goes.
    void Stop() { ended_ = true; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    long failedTick() const { return failedTick_; }

    void Input(Engine& engine) override;
    void Step(Engine& engine, std::vector<InputSystem::Event>& events) override;
    void Render(Engine& engine) override;

    LocalDateTime NextClock();
    bool NextAnswer();
    // The recorded call for the one the live service made.
    AdCall NextAdvert(const AdCall& heard);

  private:
    void Fail(const std::string& why);
    long Tick() const;

    Engine& engine_;
    ReplayLog log_;
    Snapshot snapshot_;
    std::size_t nextInput_ = 0, nextApp_ = 0, nextClock_ = 0, nextAdvert_ = 0, nextCheck_ = 0, nextAnswer_ = 0;
    std::uint64_t answersTaken_ = 0;
    LocalDateTime lastReading_{};
    bool tapped_ = false;
    bool ended_ = false;
    std::string failure_;
    long failedTick_ = -1;
};

}  // namespace engine
