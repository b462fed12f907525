#pragma once

// The seven-day reward calendar: each box unlocked by a new day (at the start screen) is collected
// by a tap and grants its gift; collected boxes show a tick, boxes ready to collect their light.

#include <vector>

#include "engine/core/Handle.h"
#include "game/daily/DailyTuning.h"
#include "game/ui/kit/CentredPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class DailyReward : public CentredPanel {
  public:
    static constexpr const char* kPath = "UIGameplay/dailyReward";
    std::vector<engine::Handle<engine::GameObject>> light;
    std::vector<engine::Handle<engine::GameObject>> Ticked;
    std::vector<engine::Handle<engine::Button>> boxBonus;
    std::vector<engine::Handle<engine::Text>> textDay;
    int idCollect = -1;
    // The designers' gift of each box, by box index, as the template hands them over.
    DailyTuning tuning;

    void Start() override;

    void OnclickCollect(int _idCollect);
    void OnclickClose();
    void SetBoxBonus();
    void SetTextDay();
    void SetReceive();

    // Grants one gift to the game state.
    static void Grant(const DailyGift& gift);
};

}  // namespace game
