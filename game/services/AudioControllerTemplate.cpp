/*
 * Assembles the sound object inside one build scope, so that the controller's creation hook, which
 * sets the mute state and plays the music, already finds the player and the clips assigned.
 */
#include "game/services/AudioControllerTemplate.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/services/AudioController.h"

namespace game {

AudioController* AudioControllerTemplate::Build(engine::GameObject& root) {
    engine::Engine& e = root.engine();
    // Fields first, creation hooks after: the controller's creation starts the music.
    engine::Engine::BuildScope scope(e);
    engine::GameObject* musicObject = e.CreateObject("BGmusic", &root.transform());
    auto* music = musicObject->AddComponent<engine::AudioPlayer>();
    auto* c = root.AddComponent<AudioController>();

    engine::AudioDevice& device = engine::AudioSystem::Of(e).device();
    music->SetClip(kMusic);
    music->SetLoop(true);
    c->BGmusic = music;
    c->btnAll = device.Clip("button");
    c->dropCoin = device.Clip("coin_burst");
    c->pickCoin = device.Clip("coin_pick");
    // AudioController clears its overlap guards by comparing clip names with dropFruit, trigger
    // and addItem, so a clip with another name would leave its guard set and play only once.
    c->dropFruit = device.Clip("dropFruit");
    c->upgrade = device.Clip("upgrade");
    c->evolve = device.Clip("evolve");
    c->trigger = device.Clip("trigger");
    c->addItem = device.Clip("addItem");
    return c;
}

}  // namespace game
