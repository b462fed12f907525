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
#include "game/harvest/FruitGenerator.h"
#include "game/player/ArrowDirection.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/kit/PanelKit.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
constexpr engine::Vec2 kBubble{540, 210};
// The text stands clear of the tail; with a picture it leaves the bubble's right end to it.
constexpr float kTailRoom = 18;
constexpr float kIconSize = 100;
constexpr float kIconRight = 78;

// The share of `a` that `b` covers.
float Covered(const engine::Rect& a, const engine::Rect& b) {
    float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0 && h > 0 && a.w > 0 && a.h > 0 ? w * h / (a.w * a.h) : 0;
}

// The rectangle of a field's bed, when it has one to show.
bool BedOf(const FruitGenerator& f, engine::Rect& out) {
    if (!f.bed || !f.bed->activeSelf() || !f.pointUp || !f.pointDown) return false;
    engine::Vec3 a = f.pointUp->position(), b = f.pointDown->position();
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}
}  // namespace

void TutorialChat::SetTerm(const char* term, bool asksToCut) {
    auto* text = textChat.Get();
    auto* loc = engine().GetService<engine::Localization>();
    if (text) text->text = loc ? loc->GetText(term) : term;
    asksToCut_ = asksToCut;
    ShowIcon({});
}

void TutorialChat::SetTextHarvest() { SetTerm("Notification/Tutorial_Harvest", true); }
void TutorialChat::SetTextDeliveryQuest() { SetTerm("Notification/Tutorial_DeliveryQuest", false); }
void TutorialChat::SetTextDeliveryShop() { SetTerm("Notification/Tutorial_DeliveryShop", false); }
void TutorialChat::SetTextHarvestAgain() { SetTerm("Notification/Tutorial_HarvestAgain", true); }
void TutorialChat::SetTextSellHarvest() { SetTerm("Notification/Tutorial_SellHarvest", false); }

void TutorialChat::ShowIcon(const engine::ImageRef& picture) {
    if (auto* i = icon.Get()) {
        i->sprite = picture;
        i->gameObject().SetActive(!picture.empty());
    }
    Layout();
}

void TutorialChat::SetBelow(bool below) {
    if (below == below_) return;
    below_ = below;
    transform().SetLocalPosition({0, below ? kFeet : kHead, 0});
    Layout();
}

void TutorialChat::Layout() {
    // Under the farmer the bubble hangs from its object with the tail turned up towards him.
    float side = below_ ? -1.0f : 1.0f;
    if (auto* c = content.Get()) {
        c->pivot = {0.5f, below_ ? 1.0f : 0.0f};
        c->transform().parent()->SetLocalPosition({0, -side * kBelow, 0});
    }
    if (auto* b = back.Get()) b->transform().SetLocalScale({1, side, 1});
    bool withIcon = icon && icon->gameObject().activeSelf();
    float room = withIcon ? kIconRight + kIconSize / 2 : 0;
    if (auto* l = label.Get()) {
        l->anchoredPosition = {-room / 2, side * kTailRoom};
        l->sizeDelta = {-60 - room, -70};
    }
    if (auto* i = iconRect.Get()) i->anchoredPosition = {-kIconRight, side * kTailRoom};
}

engine::Rect TutorialChat::Area() const {
    engine::Vec3 at = transform().position();
    return below_ ? engine::Rect{at.x - kHalfWidth, at.y - kAbove, 2 * kHalfWidth, kBelow + kAbove}
                  : engine::Rect{at.x - kHalfWidth, at.y - kBelow, 2 * kHalfWidth, kBelow + kAbove};
}

void TutorialChat::LateUpdate() {
    auto* context = GameplayContext::Current();
    // The side away from where the arrow sends the farmer.
    ArrowDirection* arrow = context ? context->arrow.Get() : nullptr;
    engine::Transform* target = arrow && arrow->gameObject().activeInHierarchy() ? arrow->Target() : nullptr;
    if (engine::Transform* farmer = transform().parent(); target && farmer) {
        float rise = target->position().y - farmer->position().y;
        if (rise > kFlipRise) SetBelow(true);
        if (rise < kBackRise) SetBelow(false);
    }
    engine::Rect bubble = Area();
    bool over = false;
    if (QuestStage* board = context ? context->board.Get() : nullptr)
        if (auto* sign = board->gameObject().GetComponentInChildren<engine::SpriteRenderer>()) {
            engine::Rect signArea;
            // A corner over the board's edge leaves its rows readable; more than that fades.
            if (sign->WorldBounds(signArea)) over = Covered(bubble, signArea) > kFadeShare;
        }
    if (asksToCut_ && !over)
        for (FruitGenerator* field : engine().FindAll<FruitGenerator>()) {
            engine::Rect bed;
            if (BedOf(*field, bed) && Covered(bubble, bed) > kFadeShare) over = true;
        }
    float alpha = over ? kFadedAlpha : 1;
    if (auto* b = back.Get()) b->color.a = alpha;
    if (auto* t = textChat.Get()) t->color.a = alpha;
    if (auto* i = icon.Get()) i->color.a = alpha;
}

void TutorialChat::RegisterTemplate(engine::Engine& engine) {
    engine.templates().Register(kTemplate, [](engine::GameObject& root) {
        using namespace engine;
        // A bubble in world space by the farmer, under the floating popups. Over his head its tail
        // ends just over the storage bar's numbers, so the bar stays in sight.
        GameObject* canvas = ui::MakeCanvas(&root, "Bubble", PopupTemplates::kSortingOrder - 2);
        canvas->transform().SetLocalPosition({0, -kBelow, 0});
        auto* place = canvas->AddComponent<WorldCanvas>();
        GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, kBubble, {0.5f, 0});
        place->content = content->GetComponent<RectTransform>();
        auto* back = ui::AddImage(ui::MakeFull(content, "Back"), "art/ui/speech_bubble.svg");
        back->raycastTarget = false;
        GameObject* label = ui::MakeRect(content, "Text", {0, 0}, {1, 1}, {0, kTailRoom}, {-60, -70});
        auto* text = ui::AddText(label, "", 40, Color{0.22f, 0.16f, 0.10f, 1});
        // A long translation shrinks to fit the bubble, never below what a phone reads.
        text->bestFit = true;
        text->minFontSize = PanelKit::kReadableSize;
        GameObject* picture =
            ui::MakeRect(content, "Icon", {1, 0.5f}, {1, 0.5f}, {-kIconRight, kTailRoom}, {kIconSize, kIconSize});
        auto* icon = ui::AddImage(picture, "");
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        picture->SetActive(false);
        auto* chat = root.AddComponent<TutorialChat>();
        chat->textChat = text;
        chat->back = back;
        chat->icon = icon;
        chat->content = content->GetComponent<RectTransform>();
        chat->label = label->GetComponent<RectTransform>();
        chat->iconRect = picture->GetComponent<RectTransform>();
    });
}

}  // namespace game
