#include "game/services/AudioController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

void AudioController::OnCreate() {
    if (AudioController* other = instance.Get(); other && other != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().KeepAcrossLoads(&gameObject());
    ApplyMusicSwitch();
    if (auto* music = BGmusic.Get()) {
        music->SetLoop(true);
        music->Play();
    }
}

void AudioController::Update() { ApplyMusicSwitch(); }

void AudioController::ApplyMusicSwitch() {
    auto* music = BGmusic.Get();
    if (!music) return;
    // Only the two switch values act; the music keeps playing while muted.
    if (GameManager::key_music == 0)
        music->SetMute(true);
    else if (GameManager::key_music == 1)
        music->SetMute(false);
}

void AudioController::RunClip(const engine::AudioClip* clip) {
    if (GameManager::key_sound == 1) StartRoutine(PlaySound(clip));
}

void AudioController::RunGuarded(bool& guard, const engine::AudioClip* clip) {
    // A missing clip would hold its guard forever.
    if (guard || !clip || GameManager::key_sound != 1) return;
    guard = true;
    StartRoutine(PlaySound(clip));
}

engine::Routine AudioController::PlaySound(const engine::AudioClip* clip) {
    if (!clip) co_return;
    engine::Engine& e = engine();
    engine::GameObject* object = e.CreateObject("Audio: " + clip->Name());
    // A button that changes the scene is still heard to its end.
    e.KeepAcrossLoads(object);
    auto* player = object->AddComponent<engine::AudioPlayer>();
    player->SetVolume(1);
    player->PlayOneShot(clip);
    engine::Handle<engine::GameObject> sound(object);
    std::string name = clip->Name();
    long startFrame = e.time().frameCount;
    co_await engine::Wait{static_cast<float>(clip->Length())};
    // A silent clip still lives into the next frame, so something started inside a frame is seen.
    if (e.time().frameCount == startFrame)
        co_await engine::WaitUntil{[&e, startFrame] { return e.time().frameCount > startFrame; }};
    ClearGuard(name);
    if (auto* o = sound.Get()) e.Destroy(o);
}

void AudioController::ClearGuard(const std::string& clipName) {
    if (clipName == "addItem")
        isTrigger = false;
    else if (clipName == "dropFruit")
        isTrigger2 = false;
    else if (clipName == "trigger")
        isTrigger3 = false;
}

}  // namespace game
