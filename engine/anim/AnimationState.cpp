#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// A huge step on a very short loop reports at most this many loop ends at once.
constexpr int kMaxLoopsPerUpdate = 100;
}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    ClearTracks();
    data_ = std::move(data);
}

TrackEntry* AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const Animation* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim || track < 0) {
        Log::Error("AnimationState: no animation \"" + name + "\" in " + (data_ ? data_->Name() : "(no data)") +
                   (track < 0 ? " (negative track)" : ""));
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    Retire(track);
    tracks_[track] = std::make_unique<TrackEntry>(*anim, track, loop);
    return tracks_[track].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track].get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) Retire(track);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) Retire(static_cast<int>(i));
}

void AnimationState::Retire(int track) {
    // Kept until the next Update: a callback may be running on it right now.
    if (tracks_[track]) retired_.push_back(std::move(tracks_[track]));
}

void AnimationState::Collect(TrackEntry& e, float dt) {
    std::vector<Occurrence>& out = due_;
    const float rate = timeScale * e.timeScale;
    const float prev = e.trackTime_;
    const float now = prev + std::max(0.0f, dt * rate);
    const float d = std::max(e.animation_->duration, 1e-4f);
    const bool first = !e.started_;
    auto offsetOf = [&](float t) { return rate > 0 ? (t - prev) / rate : 0.0f; };
    // On the first step the window includes its start, so an event at time 0 fires.
    auto inWindow = [&](float t) { return (t > prev || (first && t >= prev)) && t <= now; };

    if (first) out.push_back({0, &e, Kind::Start, nullptr});
    if (e.loop) {
        // One pass early: rounding in prev / d must not skip the end of the pass just left.
        int pass = std::max(0, static_cast<int>(std::floor(prev / d)) - 1);
        for (int n = 0; n <= kMaxLoopsPerUpdate && pass * d <= now; ++n, ++pass) {
            float base = pass * d;
            for (const EventKey& ev : e.animation_->events)
                if (inWindow(base + ev.time)) out.push_back({offsetOf(base + ev.time), &e, Kind::Event, &ev});
            float end = base + d;
            if (end > prev && end <= now) out.push_back({offsetOf(end), &e, Kind::Complete, nullptr});
        }
    } else {
        for (const EventKey& ev : e.animation_->events)
            if (inWindow(ev.time)) out.push_back({offsetOf(ev.time), &e, Kind::Event, &ev});
        if (d > prev && d <= now) out.push_back({offsetOf(d), &e, Kind::Complete, nullptr});
    }
    e.trackTime_ = now;
    e.started_ = true;
    FindQuietUntil(e);
}

void AnimationState::FindQuietUntil(TrackEntry& e) {
    // The least time past `prev` among the times the walk above would test from there on; it
    // computes them the same way, so a step that ends short of it reports nothing.
    const float prev = e.trackTime_;
    const float d = std::max(e.animation_->duration, 1e-4f);
    float until = std::numeric_limits<float>::infinity();
    e.quietKnown_ = false;
    if (e.loop) {
        const int start = std::max(0, static_cast<int>(std::floor(prev / d)) - 1);
        // An event's times (and the loop ends) grow with the pass, so the first one past `prev`
        // is the least; not finding it within a few passes leaves the walk to run every step.
        auto firstPast = [&](float offset) {
            for (int pass = start; pass < start + 4; ++pass) {
                float base = pass * d;
                if (base + offset > prev) {
                    until = std::min(until, base + offset);
                    return true;
                }
            }
            return false;
        };
        for (const EventKey& ev : e.animation_->events)
            if (!firstPast(ev.time)) return;
        if (!firstPast(d)) return;
    } else {
        for (const EventKey& ev : e.animation_->events)
            if (ev.time > prev) until = std::min(until, ev.time);
        if (d > prev) until = std::min(until, d);
    }
    e.quietUntil_ = until;
    e.quietKnown_ = true;
    e.quietLoop_ = e.loop;
}

bool AnimationState::Step(float dt) {
    if (updating_) return false;  // from inside a callback: the outer Update carries on
    if (!retired_.empty()) retired_.clear();
    if (listenersToDrop_) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.entryFn && !l.eventFn; });
        listenersToDrop_ = false;
    }

    due_.clear();
    for (const auto& track : tracks_) {
        TrackEntry* e = track.get();
        if (!e) continue;
        // Most steps pass no event and no loop end: they need no walk over the passes. The time
        // is reckoned as Collect reckons it.
        const float now = e->trackTime_ + std::max(0.0f, dt * (timeScale * e->timeScale));
        if (e->started_ && e->quietKnown_ && e->quietLoop_ == e->loop && now < e->quietUntil_)
            e->trackTime_ = now;
        else
            Collect(*e, dt);
    }
    if (due_.empty()) return false;
    // Tracks were collected in index order, so equal times keep track order and, within a
    // track, events stay before the completion they share a time with.
    if (due_.size() > 1)
        std::stable_sort(due_.begin(), due_.end(),
                         [](const Occurrence& a, const Occurrence& b) { return a.offset < b.offset; });
    updating_ = true;
    return true;
}

void AnimationState::FireDue() {
    // Callbacks cannot add to the list: a nested Step returns at once.
    for (size_t i = 0; i < due_.size(); ++i) {
        const Occurrence o = due_[i];
        // A callback may have replaced or cleared the track meanwhile.
        const int t = o.entry->track_;
        if (static_cast<size_t>(t) >= tracks_.size() || tracks_[t].get() != o.entry) continue;
        Fire(o);
    }
    due_.clear();
    updating_ = false;
}

void AnimationState::Fire(const Occurrence& o) {
    TrackEntry& e = *o.entry;
    // Copies: a callback may add listeners or replace the entry's own callbacks.
    if (o.kind == Kind::Event) {
        if (auto fn = e.onEvent) fn(e, *o.event);
    } else if (auto fn = o.kind == Kind::Start ? e.onStart : e.onComplete) {
        fn(e);
    }
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        // Every listener hears it, even when an earlier one replaced the entry (it stays
        // alive until the next Update).
        if (listeners_[i].kind != o.kind) continue;
        if (o.kind == Kind::Event) {
            if (auto fn = listeners_[i].eventFn) fn(e, *o.event);
        } else if (auto fn = listeners_[i].entryFn) {
            fn(e);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetToSetupPose();
    for (const auto& e : tracks_)
        if (e) e->animation_->Apply(skeleton, e->AnimationTime());
}

int AnimationState::AddListener(Listener l) {
    l.id = nextListenerId_++;
    if (!l.entryFn && !l.eventFn) listenersToDrop_ = true;
    listeners_.push_back(std::move(l));
    return listeners_.back().id;
}

int AnimationState::AddStartListener(Callback fn) { return AddListener({0, Kind::Start, std::move(fn), {}}); }
int AnimationState::AddCompleteListener(Callback fn) { return AddListener({0, Kind::Complete, std::move(fn), {}}); }
int AnimationState::AddEventListener(EventCallback fn) { return AddListener({0, Kind::Event, {}, std::move(fn)}); }

void AnimationState::RemoveListener(int id) {
    for (Listener& l : listeners_)
        if (l.id == id) l.entryFn = nullptr, l.eventFn = nullptr, listenersToDrop_ = true;
}

void AnimationState::RemoveAllListeners() {
    // Nulled rather than erased: a callback may be walking the list right now.
    for (Listener& l : listeners_) l.entryFn = nullptr, l.eventFn = nullptr;
    listenersToDrop_ = true;
}

}  // namespace engine
