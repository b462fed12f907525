#pragma once

// What the timed boosts put into the game: the boxes a harvest drops, the two offer panels, and,
// once a stage's scene stands, the badges on the screen and what the farmer wears while a boost
// runs.

#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class GameplayContext;

class BoostTemplates {
  public:
    static constexpr int kBoxes = 3;
    static constexpr int kSkinBoxes = 2;

    // "Booster/Box_1", "Booster/SkinBox_0".
    static std::string BoxPath(int id);
    static std::string SkinBoxPath(int id);
    // Art of each booster id's box, of each slot's badge, and of the borrowed skins (0: skin 7,
    // 1: skin 9).
    static std::string BoxArt(int id);
    static std::string BadgeArt(int slot);
    static std::string SkinIcon(int pos);

    static void Register(engine::Engine& engine);
    static void BuildSystemBooster(engine::GameObject& root);
    static void BuildSystemSkinBooster(engine::GameObject& root);
    // The screen's badges, the farmer's boost looks and the designer values, on a gameplay scene.
    static void Wire(GameplayContext& context);
};

}  // namespace game
