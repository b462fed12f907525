#pragma once

// The animation player of a character: drives the skeletal figure on its own object and turns the
// figure's start, completion and named-event callbacks into one-shot handlers.

#include <map>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/character/IAnimation.h"

namespace game {

class SkeletalAnimationController : public engine::Component, public IAnimation {
  public:
    std::map<std::string, Callback> dic_EventHandle;
    Callback startHandle;
    Callback endHandle;
    engine::Handle<engine::SkeletonAnimation> skeleton;

    engine::SkeletonAnimation* Skeleton();

    bool CheckAnim(const std::string& animName) override;
    void Play(const std::string& animName, int trackIndex, bool loop) override;
    void Play(const std::string& animName, float timeDelay, int trackIndex, bool loop) override;
    void SetEvent(const std::string& eventName, Callback eventHandle) override;
    void SetStartEvent(Callback eventHandle) override;
    void SetEndEvent(Callback eventHandle) override;
    void Pause() override;
    void Resume() override;
    void ChangeSkin(const std::string& path, const std::string& skinName) override;

    void OnEnable() override;

  private:
    void HandleStart();
    void HandleComplete();
    void HandleEvent(const std::string& name);
    // The figure keeps its listeners when it is initialised again, so they are added once.
    bool listening_ = false;
};

}  // namespace game
