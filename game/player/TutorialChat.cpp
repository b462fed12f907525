#include "game/player/TutorialChat.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/QuestStage.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/kit/PanelKit.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void TutorialChat::SetTerm(const char* term) {
    auto* text = textChat.Get();
    auto* loc = engine().GetService<engine::Localization>();
    if (text) text->text = loc ? loc->GetText(term) : term;
}

void TutorialChat::SetTextHarvest() { SetTerm("Notification/Tutorial_Harvest"); }
void TutorialChat::SetTextDeliveryQuest() { SetTerm("Notification/Tutorial_DeliveryQuest"); }
void TutorialChat::SetTextDeliveryShop() { SetTerm("Notification/Tutorial_DeliveryShop"); }

void TutorialChat::LateUpdate() {
    bool over = false;
    auto* context = GameplayContext::Current();
    if (QuestStage* board = context ? context->board.Get() : nullptr)
        if (auto* sign = board->gameObject().GetComponentInChildren<engine::SpriteRenderer>()) {
            engine::Rect signArea;
            engine::Vec3 at = transform().position();
            engine::Rect bubble{at.x - kHalfWidth, at.y - kBelow, 2 * kHalfWidth, kBelow + kAbove};
            if (sign->WorldBounds(signArea)) {
                float w = std::min(bubble.xMax(), signArea.xMax()) - std::max(bubble.x, signArea.x);
                float h = std::min(bubble.yMax(), signArea.yMax()) - std::max(bubble.y, signArea.y);
                // A corner over the board's edge leaves its rows readable; more than that fades.
                over = w > 0 && h > 0 && w * h > kFadeShare * bubble.w * bubble.h;
            }
        }
    float alpha = over ? kFadedAlpha : 1;
    if (auto* b = back.Get()) b->color.a = alpha;
    if (auto* t = textChat.Get()) t->color.a = alpha;
}

void TutorialChat::RegisterTemplate(engine::Engine& engine) {
    engine.templates().Register(kTemplate, [](engine::GameObject& root) {
        using namespace engine;
        // A bubble in world space above the farmer's head, under the floating popups. Its tail ends
        // just over the storage bar's numbers, so the bar stays in sight.
        GameObject* canvas = ui::MakeCanvas(&root, "Bubble", PopupTemplates::kSortingOrder - 2);
        canvas->transform().SetLocalPosition({0, -kBelow, 0});
        auto* place = canvas->AddComponent<WorldCanvas>();
        GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, {520, 190}, {0.5f, 0});
        place->content = content->GetComponent<RectTransform>();
        auto* back = ui::AddImage(ui::MakeFull(content, "Back"), "art/ui/speech_bubble.svg");
        back->raycastTarget = false;
        GameObject* label = ui::MakeRect(content, "Text", {0, 0}, {1, 1}, {0, 18}, {-60, -70});
        auto* text = ui::AddText(label, "", 40, Color{0.22f, 0.16f, 0.10f, 1});
        // A long translation shrinks to fit the bubble, never below what a phone reads.
        text->bestFit = true;
        text->minFontSize = PanelKit::kReadableSize;
        auto* chat = root.AddComponent<TutorialChat>();
        chat->textChat = text;
        chat->back = back;
    });
}

}  // namespace game
