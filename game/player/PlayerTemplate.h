#pragma once

// Builds the player object as a gameplay scene needs it: body and circles, the figure, the blade
// ring with its blades, the storage and skill bars floating over the farmer, the text anchor and
// the guide arrow; and the camera that follows it. What belongs to the map and the screen (the
// arrow's places, the exit, the quest board, the screen) the player finds in the scene's context.

#include <string>

#include "engine/core/Handle.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/BladeTuning.h"
#include "game/player/PlayerTuning.h"

namespace engine {
class Engine;
class GameObject;
class Joystick;
class RigidBody;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class ArrowDirection;
class BladeController;
class CameraFollow;
class JoytickController;
class PlayerController;

struct PlayerParts {
    engine::Handle<JoytickController> joystick;
    engine::Handle<PlayerController> player;
    engine::Handle<BladeController> blades;
    engine::Handle<engine::SkeletonAnimation> figure;
    engine::Handle<ArrowDirection> arrow;
    engine::Handle<engine::RigidBody> body;
};

class PlayerTemplate {
  public:
    static constexpr const char* kEffSkillNormal = "Effect/SkillNormal";
    static constexpr const char* kEffSkillBig = "Effect/SkillBig";
    static constexpr const char* kEffCirclePrefix = "Effect/BladeCircle_";
    static constexpr int kEffectCount = 10;
    static constexpr int kBladeSpriteCount = 15;

    // The effect templates the player creates: the skin skills and the blade ring effects.
    static void Register(engine::Engine& engine);

    // Call inside a build scope (a scene build or a template), so the hooks run once it is whole.
    static PlayerParts Build(engine::GameObject& root, const PlayerTuning& tuning, const BladeTuning& blades);
    static PlayerParts Build(engine::GameObject& root) {
        return Build(root, Tuning<PlayerTuning>(), Tuning<BladeTuning>());
    }

    // A camera on `camera` that follows the player.
    static CameraFollow* BuildCamera(engine::GameObject& camera, const PlayerParts& player, const PlayerTuning& tuning);

    // The stick drives the player's OnMoveJoy and OnStopPlayer.
    static void BindJoystick(engine::Joystick& stick, const PlayerParts& player);

    static std::string BladeSpritePath(int level);
};

}  // namespace game
