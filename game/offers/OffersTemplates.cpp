#include "game/offers/OffersTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/offers/OffersTuning.h"
#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.29f, 0.16f, 0.09f, 1};

Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* img = ui::AddImage(o, sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto* t = ui::AddText(o, "", fontSize, color);
    t->raycastTarget = false;
    return t;
}

// The offer's board under the bottom anchor, with its ribbon and title; returns the title.
Text* Board(GameObject& root, RectTransform** rectOut) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = {1000, 520};
    ui::AddImage(&root, "art/ui/panel.svg");
    GameObject* ribbon = ui::MakeRect(&root, "Ribbon", {0.5f, 1}, {0.5f, 1}, {0, 40}, {720, 160});
    ui::AddImage(ribbon, "art/offers/ribbon.svg")->raycastTarget = false;
    *rectOut = rect;
    return Label(ribbon, "Title", {0, 12}, {540, 96}, 54, kWhite);
}

// The reward before and after, an arrow between; returns the two amounts and icons.
void BeforeAfter(GameObject& root, const std::string& icon, Text** before, Text** after, Image** left, Image** right) {
    GameObject* shine = ui::MakeRect(&root, "Shine", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 70}, {300, 300});
    ui::AddImage(shine, "art/offers/shine.svg")->raycastTarget = false;
    *left = Picture(&root, "IconBefore", {-300, 80}, {130, 130}, icon);
    *before = Label(&root, "Before", {-160, 80}, {180, 90}, 60, kInk);
    Picture(&root, "Arrow", {20, 80}, {110, 90}, "art/offers/arrow.svg");
    *right = Picture(&root, "IconAfter", {160, 80}, {150, 150}, icon);
    *after = Label(&root, "After", {320, 80}, {200, 90}, 66, kInk);
}

Button* Pill(GameObject& root, const std::string& name, Vec2 pos, Vec2 size, const std::string& back,
             const std::string& icon, Text** caption) {
    GameObject* b = ui::MakeRect(&root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    ui::AddImage(b, back);
    auto* button = ui::AddButton(b);
    float left = 0;
    if (!icon.empty()) {
        GameObject* ic =
            ui::MakeRect(b, "Icon", {0, 0.5f}, {0, 0.5f}, {size.y * 0.5f, 0}, {size.y * 0.6f, size.y * 0.6f});
        auto* img = ui::AddImage(ic, icon);
        img->preserveAspect = true;
        img->raycastTarget = false;
        left = size.y * 0.8f;
    }
    GameObject* label = ui::MakeRect(b, "Caption", {0, 0}, {1, 1}, {left / 2, 2}, {-left - 24, -12});
    auto* t = ui::AddText(label, "", 46, kWhite);
    t->raycastTarget = false;
    *caption = t;
    return button;
}
}  // namespace

void OffersTemplates::BuildWatchGem(GameObject& root) {
    RectTransform* rect = nullptr;
    Text* title = Board(root, &rect);
    title->gameObject().AddComponent<LocalizedText>()->term = "Offer/Bonus_Gem";
    auto* offer = root.AddComponent<SystemWatchGem>();
    offer->amount = OffersTuning::Load().gemMultiplier;
    offer->rectTrans = rect;
    Text *before = nullptr, *after = nullptr;
    Image *left = nullptr, *right = nullptr;
    BeforeAfter(root, "art/ui/icon_gem.svg", &before, &after, &left, &right);
    offer->textBeforeAfter = {before, after};

    Handle<SystemWatchGem> h(offer);
    Text* caption = nullptr;
    Pill(root, "Watch", {0, -110}, {520, 130}, "art/ui/button_green.svg", "art/ui/icon_ad_video.svg", &caption)
        ->onClick = [h] {
        if (auto* o = h.Get()) o->OnclickWatchVideo();
    };
    offer->textGem = caption;
    GameObject* close = ui::MakeRect(&root, "Close", {1, 1}, {1, 1}, {-40, -40}, {110, 110});
    ui::AddImage(close, "art/ui/icon_bg_red.svg");
    ui::AddButton(close)->onClick = [h] {
        if (auto* o = h.Get()) o->OnclickClose();
    };
    Picture(close, "Icon", {0, 0}, {64, 64}, "art/ui/icon_close.svg");
}

void OffersTemplates::BuildRewardBoss(GameObject& root) {
    RectTransform* rect = nullptr;
    Text* title = Board(root, &rect);
    auto* offer = root.AddComponent<SystemWatchReward>();
    offer->radius = OffersTuning::Load().bossMultiplier;
    offer->rectTrans = rect;
    offer->title = title;
    offer->spriteCoin = "art/ui/icon_coin.svg";
    offer->spriteGem = "art/ui/icon_gem.svg";
    Text *before = nullptr, *after = nullptr;
    Image *left = nullptr, *right = nullptr;
    // The chest until the reward's kind is known.
    BeforeAfter(root, "art/offers/chest.svg", &before, &after, &left, &right);
    offer->textBefore = before;
    offer->textAfter = after;
    offer->rewardImageLeft = left;
    offer->rewardImageRight = right;

    Handle<SystemWatchReward> h(offer);
    Text* evolve = nullptr;
    Button* watch =
        Pill(root, "Watch", {160, -110}, {520, 130}, "art/ui/button_green.svg", "art/ui/icon_ad_video.svg", &evolve);
    watch->onClick = [h] {
        if (auto* o = h.Get()) o->OnclickWatchVideo();
    };
    offer->btnWatchAds = watch;
    offer->textEvolve = evolve;
    Text* lose = nullptr;
    Pill(root, "LoseIt", {-300, -110}, {300, 110}, "art/ui/button_grey.svg", "", &lose)->onClick = [h] {
        if (auto* o = h.Get()) o->OnclickClose();
    };
    offer->txtLoseIt = lose;
}

}  // namespace game
