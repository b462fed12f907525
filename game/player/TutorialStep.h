#pragma once

// The new player's guided steps, as stored in GameManager::tutorial, and what the arrow and the
// bubble point at along the way.

#include "game/core/GameManager.h"

namespace game {

struct TutorialStep {
    // GameManager::tutorial.
    static constexpr int kHarvest = 0;
    static constexpr int kDeliverQuest = 1;
    static constexpr int kSell = 2;
    static constexpr int kDone = 3;
    // ArrowDirection::SetTutorial targets.
    static constexpr int kArrowExit = 0;
    static constexpr int kArrowField = 1;
    static constexpr int kArrowBoard = 2;
    static constexpr int kArrowShop = 3;
    // The bubble's texts (SetActiveTutorialChat).
    static constexpr int kChatHarvest = 0;
    static constexpr int kChatDeliverQuest = 1;
    static constexpr int kChatSell = 2;
    // In the sale step with nothing left to sell: harvest again first.
    static constexpr int kChatHarvestAgain = 3;
    // In the sale step with a load cut after the delivery.
    static constexpr int kChatSellHarvest = 4;

    // Whether the player has cut something yet: nothing opens by itself before that.
    static bool Harvested() { return GameManager::tutorial > kHarvest || GameManager::key_stage > 0; }
    // Whether the guided steps are over (or were never needed on this save).
    static bool Finished() { return GameManager::tutorial >= kDone || GameManager::key_stage > 0; }
};

}  // namespace game
