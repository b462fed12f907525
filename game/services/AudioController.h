#pragma once

// The game's sound: the looping background music and the eight effects. One instance lives for the
// whole run; each effect plays on a short-lived object of its own, so effects overlap, except the
// cut, the hand-over and the arrival of produce, which never overlap themselves.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class AudioController : public engine::Component {
  public:
    static AudioController* Instance() { return instance.Get(); }

    // Designer values.
    engine::Handle<engine::AudioPlayer> BGmusic;
    const engine::AudioClip* btnAll = nullptr;
    const engine::AudioClip* dropCoin = nullptr;
    const engine::AudioClip* pickCoin = nullptr;
    const engine::AudioClip* dropFruit = nullptr;
    const engine::AudioClip* upgrade = nullptr;
    const engine::AudioClip* evolve = nullptr;
    const engine::AudioClip* trigger = nullptr;
    const engine::AudioClip* addItem = nullptr;

    // Set while a sound of that clip plays: addItem, dropFruit, trigger.
    bool isTrigger = false;
    bool isTrigger2 = false;
    bool isTrigger3 = false;

    void OnCreate() override;
    void Update() override;

    void SoundBtnAll() { RunClip(btnAll); }
    void SoundDropCoin() { RunClip(dropCoin); }
    void SoundPickCoin() { RunClip(pickCoin); }
    void SoundDropFruit() { RunGuarded(isTrigger2, dropFruit); }
    void SoundUpgrade() { RunClip(upgrade); }
    void SoundEvolve() { RunClip(evolve); }
    void SoundTrigger() { RunGuarded(isTrigger3, trigger); }
    void SoundAddItem() { RunGuarded(isTrigger, addItem); }

    // Plays the clip when sound is switched on.
    void RunClip(const engine::AudioClip* clip);
    // Plays the clip once on an object of its own, which lives for the clip's length.
    engine::Routine PlaySound(const engine::AudioClip* clip);

  private:
    void RunGuarded(bool& guard, const engine::AudioClip* clip);
    void ApplyMusicSwitch();
    void ClearGuard(const std::string& clipName);

    static inline engine::Handle<AudioController> instance;
};

}  // namespace game
