/*
 * Asks the player first, since a replay has no real clock; otherwise reads real_ and notes the
 * reading.
 */
#include "engine/replay/ReplayClock.h"

#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"

namespace engine {

LocalDateTime ReplayClock::Now() {
    if (player_) return player_->NextClock();
    LocalDateTime t = real_->Now();
    if (recorder_) recorder_->NoteClock(t);
    return t;
}

}  // namespace engine
