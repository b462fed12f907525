/*
 * Goes to the player first when there is one; otherwise the live value passes through unchanged,
 * noted by the recorder if one is set.
 */
#include "engine/replay/ReplayAdverts.h"

#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"

namespace engine {

bool ReplayAdverts::Answer(bool live) {
    if (player_) return player_->NextAnswer();
    if (recorder_) recorder_->NoteAnswer(live);
    return live;
}

AdCall ReplayAdverts::Call(const AdCall& live) {
    if (player_) return player_->NextAdvert(live);
    if (recorder_) recorder_->NoteAdvert(live);
    return live;
}

}  // namespace engine
