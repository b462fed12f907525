#pragma once

// One animation playing on a track of an AnimationState. The pointer SetAnimation returns stays
// valid until the track plays something else or is cleared, and then until the next Update.

#include <functional>
#include <string>

#include "engine/anim/Animation.h"

namespace engine {

class TrackEntry {
  public:
    using Callback = std::function<void(TrackEntry&)>;
    using EventCallback = std::function<void(TrackEntry&, const EventKey&)>;

    TrackEntry(const Animation& animation, int track, bool loop) : loop(loop), animation_(&animation), track_(track) {}

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& Name() const { return animation_->name; }
    int TrackIndex() const { return track_; }
    // Seconds played on this entry, time scales applied; grows past the duration.
    float TrackTime() const { return trackTime_; }
    // Where in the animation the entry is: wraps when looping, holds at the end otherwise.
    float AnimationTime() const;
    bool Started() const { return started_; }

    bool loop;
    float timeScale = 1;
    // Called before the state's listeners of the same kind.
    Callback onStart;
    Callback onComplete;  // at the end of every loop of a looping animation
    EventCallback onEvent;

  private:
    friend class AnimationState;
    const Animation* animation_;
    int track_;
    float trackTime_ = 0;
    bool started_ = false;
    // Nothing can be reported before this track time (for `loop` as it was when worked out).
    float quietUntil_ = 0;
    bool quietKnown_ = false;
    bool quietLoop_ = false;
};

inline float TrackEntry::AnimationTime() const {
    float d = animation_->duration;
    if (d <= 0) return 0;
    if (!loop) return trackTime_ < d ? trackTime_ : d;
    float t = trackTime_ - d * static_cast<float>(static_cast<long long>(trackTime_ / d));
    return t < 0 ? 0 : t;
}

}  // namespace engine
