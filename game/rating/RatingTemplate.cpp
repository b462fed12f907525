/*
 * Assembles the rating panel on the given root: a board with title, stars and question, then one
 * button per row of a table of answers. The RatingPanel component is added first because the board
 * is stored in it and each button is bound to its OnclickAnswer.
 */
#include "game/rating/RatingTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/Text.h"
#include "game/rating/RatingPanel.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

constexpr Vec2 kWide{560, 130};
constexpr Vec2 kSmall{360, 112};
constexpr float kStar = 96;
}  // namespace

void RatingTemplate::Build(GameObject& root) {
    auto* panel = root.AddComponent<RatingPanel>();
    GameObject* board = PanelKit::CentredBoard(root, {kBoardWidth, kBoardHeight});
    panel->board = &board->transform();
    PanelKit::Title(board, "Menu/Rate_Us");

    // Star 2 sits in the middle: the x places run -240, -120, 0, 120, 240, and a width of 96
    // leaves gaps of 24.
    for (int i = 0; i < 5; ++i)
        PanelKit::Picture(board, "Star" + std::to_string(i), PanelKit::kMiddle, {(i - 2) * 120.0f, 265}, {kStar, kStar},
                          "art/ui/kit/icon_star.svg");
    PanelKit::Label(board, "Question", PanelKit::kMiddle, {0, 145}, {760, 90}, "Rating/Question", 60);

    // The button objects are named after their answers; "Later" is the one a dismissing tap looks for.
    struct Answer {
        const char* name;
        RatingAnswer answer;
        Vec2 pos;
        Vec2 size;
        const char* art;
        const char* term;
        Color ink;
    };
    // The wide buttons stand 160 apart at a height of 130, leaving 30 between them; the small ones
    // stand 400 apart at a width of 360, leaving 40. Changing a size means checking these places
    // again.
    const Answer answers[] = {
        {"Rate", RatingAnswer::Rate, {0, 10}, kWide, "art/ui/kit/price_coin.svg", "Rating/Rate", PanelKit::kOnButton},
        {"Feedback",
         RatingAnswer::Feedback,
         {0, -150},
         kWide,
         "art/ui/kit/price_gem.svg",
         "Rating/Feedback",
         PanelKit::kOnButton},
        {"Later",
         RatingAnswer::Postpone,
         {-200, -330},
         kSmall,
         "art/ui/kit/lang_button.svg",
         "Rating/Later",
         PanelKit::kInk},
        {"Refuse",
         RatingAnswer::Refuse,
         {200, -330},
         kSmall,
         "art/ui/kit/lang_button.svg",
         "Rating/Refuse",
         PanelKit::kInk},
    };
    for (const Answer& a : answers) {
        Button* b = PanelKit::ArtButton(board, a.name, PanelKit::kMiddle, a.pos, a.size, a.art, a.term, a.ink);
        // The answer is bound along with the handler, so one method serves all the buttons and a
        // further row needs no handler of its own.
        KitPanel::Bind(b, panel, &RatingPanel::OnclickAnswer, a.answer);
        // Backing out with Esc or B asks again later, as dismissing the prompt does.
        if (a.answer == RatingAnswer::Postpone) b->gameObject().AddComponent<FocusHint>()->cancel = true;
    }
}

}  // namespace game
