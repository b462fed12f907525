#pragma once

// The new player's guided steps, as stored in GameManager::tutorial, and what the arrow and the
// bubble point at along the way.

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
};

}  // namespace game
