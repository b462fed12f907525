/*
 * Drives the skeleton figure on the same object and hands its start, complete and named events to
 * waiting callbacks. OnEnable resets the figure and hooks up the listeners; the Handle methods
 * then take a callback out of its slot before running it, which makes each one-shot.
 */
#include "game/character/SkeletalAnimationController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

engine::SkeletonAnimation* SkeletalAnimationController::Skeleton() {
    if (!skeleton.Get()) skeleton = GetComponent<engine::SkeletonAnimation>();
    return skeleton.Get();
}

bool SkeletalAnimationController::CheckAnim(const std::string& animName) {
    auto* s = Skeleton();
    return s && s->HasAnimation(animName);
}

void SkeletalAnimationController::Play(const std::string& animName, int trackIndex, bool loop) {
    if (auto* s = Skeleton()) s->SetAnimation(trackIndex, animName, loop);
}

void SkeletalAnimationController::Play(const std::string& animName, float timeDelay, int trackIndex, bool loop) {
    auto* s = Skeleton();
    // Looked up first because its length is needed; an unknown animation changes neither the speed
    // nor what is playing.
    const engine::Animation* anim = s ? s->FindAnimation(animName) : nullptr;
    if (!anim) return;
    // A 2 second animation with a timeDelay of 0.5 runs at speed 4. A shorter one keeps the
    // current speed, and the test for zero avoids a division by it.
    if (anim->duration > timeDelay && timeDelay > 0) s->timeScale = anim->duration / timeDelay;
    Play(animName, trackIndex, loop);
}

void SkeletalAnimationController::SetEvent(const std::string& eventName, Callback eventHandle) {
    // A second callback for the same event replaces the one still waiting.
    dic_EventHandle[eventName] = std::move(eventHandle);
}

void SkeletalAnimationController::SetStartEvent(Callback eventHandle) { startHandle = std::move(eventHandle); }

void SkeletalAnimationController::SetEndEvent(Callback eventHandle) { endHandle = std::move(eventHandle); }

void SkeletalAnimationController::Pause() {
    if (auto* s = Skeleton()) s->timeScale = 0;
}

void SkeletalAnimationController::Resume() {
    if (auto* s = Skeleton()) s->timeScale = 1;
}

void SkeletalAnimationController::ChangeSkin(const std::string& path, const std::string& skinName) {
    if (auto* s = Skeleton()) s->Initialize(path, skinName);
}

void SkeletalAnimationController::OnEnable() {
    auto* s = Skeleton();
    if (!s) return;
    s->Reinitialize();
    if (s->HasAnimation("Idle")) s->SetAnimation(0, "Idle", true);
    // OnEnable can run again, and a second set of listeners would handle each event twice.
    if (listening_) return;
    listening_ = true;
    // The listeners belong to the skeleton, which may still call them after this component is
    // gone.
    engine::Handle<SkeletalAnimationController> self(this);
    s->AddStartListener([self](engine::TrackEntry&) {
        if (auto* me = self.Get()) me->HandleStart();
    });
    s->AddCompleteListener([self](engine::TrackEntry&) {
        if (auto* me = self.Get()) me->HandleComplete();
    });
    s->AddEventListener([self](engine::TrackEntry&, const engine::EventKey& e) {
        if (auto* me = self.Get()) me->HandleEvent(e.name);
    });
}

void SkeletalAnimationController::HandleStart() {
    // Taken out first: the handler may set the next one.
    Callback handle = std::move(startHandle);
    startHandle = nullptr;
    if (handle) handle();
}

void SkeletalAnimationController::HandleComplete() {
    // Ends the speed-up of a timed Play. It comes before the callback, so that a timed Play
    // started there keeps its own speed.
    if (auto* s = Skeleton()) s->timeScale = 1;
    Callback handle = std::move(endHandle);
    endHandle = nullptr;
    if (handle) handle();
}

void SkeletalAnimationController::HandleEvent(const std::string& name) {
    engine::Log::Info("StateEvent" + name);
    auto it = dic_EventHandle.find(name);
    if (it == dic_EventHandle.end()) return;
    Callback handle = std::move(it->second);
    // Erased before the call, so the callback can set a new one for the same event without losing
    // it.
    dic_EventHandle.erase(it);
    if (handle) handle();
}

}  // namespace game
