#include "game/economy/QuestStageTemplate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/QuestStage.h"
#include "game/harvest/AutoSorting.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

constexpr int kCanvasOrder = PopupTemplates::kSortingOrder - 2;
constexpr Color kInk{0.25f, 0.16f, 0.08f, 1};
// The board stands among what sorts by its feet; the rows' pictures sit a hair in front of it.
constexpr float kFaceLift = 1e-4f;
// Heights on the board's picture, from its centre: the header plank and the three paper strips.
constexpr float kHeaderY = 1.54f;
// Row i is at 0.76 - 0.68 * i: 0.76, 0.08 and -0.60 for three rows, within the picture's half
// height of 2.
constexpr float kFirstRowY = 0.76f;
constexpr float kRowStep = 0.68f;

GameObject* Child(GameObject& parent, const std::string& name, Vec3 local) {
    GameObject* o = parent.engine().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

Text* FloatingText(GameObject& parent, const std::string& name, Vec3 local, Vec2 size, float fontSize) {
    GameObject* canvas = ui::MakeCanvas(&parent, name, kCanvasOrder);
    canvas->transform().SetLocalPosition(local);
    auto* place = canvas->AddComponent<WorldCanvas>();
    GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, size);
    place->content = content->GetComponent<RectTransform>();
    Text* text = ui::AddText(ui::MakeFull(content, "Text"), "", fontSize, kInk);
    text->bestFit = true;
    text->wrap = false;
    text->minFontSize = PanelKit::kReadableSize;
    return text;
}
}  // namespace

QuestStage* QuestStageTemplate::Build(GameObject& board) {
    auto* stage = board.AddComponent<QuestStage>();
    // Placed on the board's picture (5 x 4 units): the stage on the header plank, each row on its
    // paper strip.
    stage->textStage = FloatingText(board, "TextStage", {0, kHeaderY, 0}, {320, 60}, 36);
    for (int i = 0; i < kRows; ++i) {
        GameObject* row =
            Child(board, "Row" + std::to_string(i), {0, kFirstRowY - kRowStep * static_cast<float>(i), 0});
        stage->fruitPos.emplace_back(row);
        auto* icon = Child(*row, "Icon", {-1.5f, 0, -kFaceLift})->AddComponent<SpriteRenderer>();
        icon->sprite.size = {0.5f, 0.5f};
        icon->sortingLayer = AutoSorting::kLayer;
        icon->sortingOrder = AutoSorting::kOrder;
        stage->spriteQuest.emplace_back(icon);
        stage->textQuest.emplace_back(FloatingText(*row, "TextQuest", {0, 0, 0}, {200, 58}, 34));
        GameObject* tick = Child(*row, "Check", {1.5f, 0, -kFaceLift});
        auto* mark = tick->AddComponent<SpriteRenderer>();
        mark->sprite = {"art/ui/icon_check.svg", {0.45f, 0.45f}};
        mark->sortingLayer = AutoSorting::kLayer;
        mark->sortingOrder = AutoSorting::kOrder;
        tick->SetActive(false);
        stage->checkQuest.emplace_back(tick);
    }
    return stage;
}

}  // namespace game
