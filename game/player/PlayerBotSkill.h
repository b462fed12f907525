#pragma once

// The bot's way with the player's loads: it delivers at the quest board (or to the hired quest
// farmer when he stands nearer) once the load is useful there and the storage is full or carries
// all the quests still want, and sells the rest at the stall. In the tutorial it fills the storage
// first, as the arrow asks, then sells what the board did not take. With a load the board still
// wants, the walk to the board goes round the stall and visits elsewhere wait: crossing the stall
// would sell the whole load. Each sale, at the stall or to
// the selling farmer, is logged with what it will credit ("bot: sold 12 produce for 240 coins at
// ... s").

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "game/wiring/BotSkill.h"

namespace engine {
class GameObject;
}

namespace game {

class BotHands;
class BotView;
class PlayerController;

class PlayerBotSkill {
  public:
    static constexpr BotGoal kDeliver{2, "deliver"};
    static constexpr BotGoal kSell{3, "sell"};
    // After the exit, before the visits between loads. The sales are seen first thing in a frame.
    static constexpr int kErrand = 400;
    // Before the walk out (the exit's errand): what is left in the storage is sold on the way.
    static constexpr int kLeaveErrand = 290;
    static constexpr int kSalesStep = 50;

    static BotSkill Skill();

    bool DeliverOrSell(BotHands& hands);
    // Once the exit shows, a load still carried is sold first, as a player passing the stall would.
    bool SellBeforeLeaving(BotHands& hands);
    // A sale empties the whole storage at once and counts nothing at the board.
    void SeeSales(BotHands& hands);
    // The stall's area grown by the player's reach, when the load holds what the board wants and the
    // straight way from -> to crosses it.
    static std::optional<engine::Bounds> StallInTheWay(BotView& view, engine::Vec2 from, engine::Vec2 to);
    // The walk to the board heads for a corner beside the stall first when it would cross it.
    static std::optional<engine::Vec2> AroundTheStall(BotView& view, engine::Vec2 from, engine::Vec2 to);

  private:
    // A hand-over happens only on entering the board's area: standing in it with the same load for
    // a moment, the player steps out to come back in. True while it walks out.
    bool StepOutOfBoard(BotHands& hands, engine::GameObject& board, engine::Vec2 at);

    // The storage and the board as last seen.
    engine::Handle<PlayerController> player_;
    int stage_ = -1;
    int carried_ = 0;
    std::vector<int> delivered_;
    // Since when the player has stood in the board's area with this load; and whether it walks out.
    double inBoardSince_ = -1;
    std::vector<int> inBoardLoad_;
    bool leavingBoard_ = false;
    // Since when the player has stood at the stall with a load it did not sell there; and the stage
    // whose leaving sale is done (the ring cuts more on the way out, which the next stage sells).
    double atStallSince_ = -1;
    int leftStage_ = -1;
};

}  // namespace game
