#pragma once

// Builds the settings panel's template: the board with its title, close button and four rows
// (sound, music, language, rate), and the language board over it with one card per language,
// each named in its own language and script.

namespace engine {
class GameObject;
}

namespace game {

class SettingTemplate {
  public:
    static constexpr float kBoardWidth = 900, kBoardHeight = 1100;

    static void Build(engine::GameObject& root);
};

}  // namespace game
