#pragma once

// What a bot skill sees of the bot and of the game it plays. The skills' steps and errands are
// handed BotHands, which adds what they may do.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class GameplayContext;
class PlayerController;

// What the bot is told to do besides winning (a designer turns them off to compare).
struct BotOptions {
    // It walks to booster boxes and takes their offers, and asks for the coin boost before a sale.
    bool takeBoosts = true;
    // It spends its coins in the upgrade hut.
    bool buysUpgrades = true;
};

// What the stage's quests still want and the storage carries, as the plan sees it this frame.
struct BotLoad {
    // The quests are done and the exit shows.
    bool exitShown = false;
    // The quests want more than the storage carries (in the tutorial's fill step: until it is full).
    bool needMore = false;
    // It carries something a quest still wants.
    bool carryUseful = false;
    bool carryAny = false;
    // Every row is delivered, yet no exit shows (a save reloaded so).
    bool delivered = false;
};

class BotView {
  public:
    // Closer than this the player stands on its point.
    static constexpr float kArrived = 0.3f;

    virtual ~BotView() = default;

    virtual engine::Engine& engine() = 0;
    // The scene's context and its player; null outside a gameplay scene.
    GameplayContext* context() const;
    PlayerController* player() const;
    // This frame's game seconds (unscaled) since the engine began.
    virtual double now() const = 0;
    virtual const BotOptions& options() const = 0;
    // Set at the start of each plan, before its errands run.
    virtual const BotLoad& load() const = 0;
    // The place of the goal: the plan's choice this frame, or the last one before the plan runs.
    virtual int goal() const = 0;
    // A finger is still down from the last tap.
    virtual bool tapping() const = 0;
    // The first active object of the scene with the tag (looked for again once the scene's objects
    // change).
    virtual engine::GameObject* Tagged(const std::string& tag) = 0;
    // A shut way (a skill's Blocks) lies between the player and `to`.
    virtual bool Blocked(engine::Vec2 to) = 0;
    // An advert covers the screen (the game under it may stand still meanwhile).
    virtual bool AdvertShowing() = 0;
    // An overlay drawn above the panel (an advert, the rating prompt) would take the taps aimed at it.
    virtual bool Covered(const engine::Component& panel) = 0;
    // The object lies in a panel a skill answers on its own.
    virtual bool AnsweredBySkill(const engine::GameObject& object) const = 0;
    // The buttons that close a panel lying over another: "Close", "Later", then the skills' own.
    virtual const std::vector<std::string>& ClosingButtons() const = 0;
    // Where the harvest would cut wood next on the player's side of a river at riverY.
    virtual std::optional<engine::Vec2> NearestTree(float riverY) = 0;

    // A pressable button of that name under root (root itself included), or null.
    static engine::Button* ButtonNamed(engine::GameObject& root, const std::string& name);
};

}  // namespace game
