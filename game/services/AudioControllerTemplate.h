#pragma once

// Builds the audio controller on an object: the music player on a child and the eight clips by
// their asset names, so a scene makes the game's sound with one call.

namespace engine {
class GameObject;
}

namespace game {

class AudioController;

class AudioControllerTemplate {
  public:
    static constexpr const char* kMusic = "music_farm";

    // Adds the controller to root (and a "BGmusic" child) with every designer value set.
    static AudioController* Build(engine::GameObject& root);
};

}  // namespace game
