#pragma once

// What a character asks of its animation player. The event, start and end handlers are one-shot:
// each runs at most once, at the next such moment after it was set.

#include <functional>
#include <string>

namespace game {

class IAnimation {
  public:
    using Callback = std::function<void()>;

    virtual ~IAnimation() = default;
    virtual bool CheckAnim(const std::string& animName) = 0;
    virtual void Play(const std::string& animName, int trackIndex, bool loop) = 0;
    // Sped up so that it lasts no longer than timeDelay seconds.
    virtual void Play(const std::string& animName, float timeDelay, int trackIndex, bool loop) = 0;
    virtual void SetEvent(const std::string& eventName, Callback eventHandle) = 0;
    virtual void SetStartEvent(Callback eventHandle) = 0;
    virtual void SetEndEvent(Callback eventHandle) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void ChangeSkin(const std::string& path, const std::string& skinName) = 0;
};

}  // namespace game
