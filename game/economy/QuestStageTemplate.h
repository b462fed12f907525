#pragma once

// Builds a quest board on a map object: the stage label and three rows (icon, progress text,
// tick), the texts on canvases floating over the board.

namespace engine {
class GameObject;
}

namespace game {

class QuestStage;

struct QuestStageTemplate {
    static constexpr int kRows = 3;
    static QuestStage* Build(engine::GameObject& board);
};

}  // namespace game
