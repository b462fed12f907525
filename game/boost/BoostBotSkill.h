#pragma once

// The bot's way with booster boxes: it answers an open offer before anything else (the free use,
// else a video, else gems it has, else no thanks), walks to a box lying close by, and on its way to
// sell without the coin boost asks for the boost's video. Each boost taken is logged ("bot: took
// booster 1 (Use) at ... s") and counted ("boosts").

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/wiring/BotSkill.h"
#include "game/wiring/BotSkillHooks.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class BotHands;
class BoosterDrop;
class BoosterOffer;

class BoostBotSkill {
  public:
    static constexpr BotGoal kGoal{11, "box"};
    // An open offer is answered first thing in a frame; a box in reach comes before every other
    // errand; the coin boost is asked for once the plan chose a sale.
    static constexpr int kOfferStep = 100;
    static constexpr int kBoxErrand = 100;
    static constexpr int kCoinStep = 900;

    static BotSkill Skill();

    // Holds while an offer is being answered.
    BotTurn AnswerOffer(BotHands& hands);
    bool WalkToBox(BotHands& hands);
    // Holds when it tapped the boost's button.
    BotTurn AskCoinBoost(BotHands& hands);

  private:
    // A box it can pick up close by, not given up on.
    BoosterDrop* BoxInReach(engine::Engine& engine, engine::Vec2 from, double now);

    // The box walked to and since when; boxes given up on (an offer closed, or out of reach).
    engine::Handle<BoosterDrop> box_;
    double boxSince_ = 0;
    std::vector<engine::Handle<engine::GameObject>> declined_;
    // The offer being answered, how many answers it has had, and when the last was given.
    engine::Handle<BoosterOffer> offer_;
    engine::Handle<engine::GameObject> offerBox_;
    int offerAnswers_ = 0;
    double offerSince_ = 0;
    // What it offered ("booster 1", "skin box 0") and the last answer given.
    std::string offerWhat_;
    std::string offerAnswer_;
    // When it last asked for the coin boost, and whether that ask is still to be seen paying.
    double coinAskedAt_ = -1;
    bool coinAsked_ = false;
};

}  // namespace game
