#pragma once

// Plays animations of one skeleton on numbered tracks and reports, in time order, when an
// animation starts, completes (at the end of every loop when looping) and passes a named event.
// Listeners belong to the state and outlive a change of skeleton data; entry callbacks belong to
// one TrackEntry.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"

namespace engine {

class Skeleton;

class AnimationState {
  public:
    using Callback = TrackEntry::Callback;
    using EventCallback = TrackEntry::EventCallback;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // New data for a re-initialised figure: every track is cleared, listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return data_.get(); }

    // Replaces what the track plays, restarting even when it is the same animation. The start and
    // any event at time 0 are reported by the next Update. An unknown name logs an error, leaves
    // the track alone and returns null.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by dt * timeScale * the entry's timeScale and fires what was passed.
    void Update(float dt) {
        if (Step(dt)) FireDue();
    }
    // Update in two halves, for a caller that must keep itself alive only while callbacks run:
    // Step advances the tracks and, when it returns true, FireDue must follow to run what is due.
    bool Step(float dt);
    void FireDue();
    // Puts the skeleton in its setup pose, then applies the tracks in index order (a higher track
    // overrides what it keys).
    void Apply(Skeleton& skeleton) const;

    int AddStartListener(Callback fn);
    int AddCompleteListener(Callback fn);
    int AddEventListener(EventCallback fn);
    void RemoveListener(int id);
    void RemoveAllListeners();

    float timeScale = 1;

  private:
    enum class Kind { Start, Event, Complete };
    struct Occurrence {
        float offset;  // seconds into this Update
        TrackEntry* entry;
        Kind kind;
        const EventKey* event;
    };
    struct Listener {
        int id;
        Kind kind;
        Callback entryFn;
        EventCallback eventFn;
    };

    void Collect(TrackEntry& e, float dt);
    static void FindQuietUntil(TrackEntry& e);
    void Fire(const Occurrence& o);
    void Retire(int track);
    int AddListener(Listener l);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::unique_ptr<TrackEntry>> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    std::vector<Listener> listeners_;
    bool listenersToDrop_ = false;  // some have been removed (nulled) since the last Step
    // Filled by Step, walked by FireDue; kept to spare an allocation a frame.
    std::vector<Occurrence> due_;
    int nextListenerId_ = 1;
    bool updating_ = false;
};

}  // namespace engine
