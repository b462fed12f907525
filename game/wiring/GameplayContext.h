#pragma once

// The gameplay scene's parts, made first when the scene is built: the scene's builders and the
// map's object builders fill it, and the parts look each other up here when they need one, so no
// part depends on another's start order. Wire() runs once the map stands, before anything starts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/core/InterfaceHandle.h"
#include "game/ui/IGameplayScreen.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class ArrowDirection;
class BladeController;
class CameraFollow;
class JoytickController;
class PlayerController;
class QuestStage;

class GameplayContext : public engine::Component {
  public:
    // The context of the scene being built or played; null outside a gameplay scene.
    static GameplayContext* Current() { return current_.Get(); }
    // The current scene's player, or null.
    static PlayerController* CurrentPlayer();
    // Makes the context of a new gameplay scene on its own object.
    static GameplayContext* Create(engine::Engine& engine);

    // The scene's parts.
    engine::Handle<PlayerController> player;
    InterfaceHandle<IGameplayScreen> screen;
    engine::Handle<BladeController> blades;
    engine::Handle<JoytickController> joystick;
    engine::Handle<CameraFollow> camera;
    engine::Handle<ArrowDirection> arrow;

    // What the map brings.
    engine::Handle<QuestStage> board;
    // The exit, hidden until the quests are done, and the stand-in that waits in its place.
    engine::Handle<engine::GameObject> exit;
    engine::Handle<engine::GameObject> exitClosed;
    engine::Handle<engine::Transform> spawn;
    engine::Handle<engine::Transform> factory;
    std::vector<engine::Handle<engine::Transform>> routeShop;
    std::vector<engine::Handle<engine::Transform>> routeQuest;
    // The arrow's places by the map's names: "map", "harvest", "quest", "sell".
    engine::Handle<engine::Transform> arrowMap, arrowHarvest, arrowQuest, arrowSell;
    // Lanes and zones the boss and the zombies use; each holds its map object's children.
    std::vector<engine::Handle<engine::GameObject>> bossLanes;
    std::vector<engine::Handle<engine::GameObject>> zombieZones;

    // Puts the player on the map's spawn and runs every feature's wiring step. Once per scene.
    void Wire();
    bool wired() const { return wired_; }

    void OnDestroy() override;

  private:
    static inline engine::Handle<GameplayContext> current_;
    bool wired_ = false;
};

}  // namespace game
