#include "game/daily/DailyRewardTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailyTuning.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kInk{0.29f, 0.16f, 0.09f, 1};
constexpr Color kWhite{1, 1, 1, 1};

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

// What a box gives, drawn under its gift box: the skin's portrait, else the gems, else the coins.
void GiftLabel(GameObject* box, const DailyGift& gift, float width) {
    if (gift.skin >= 0) {
        Picture(box, "Skin", {-width * 0.3f, -95}, {90, 90}, "art/shop/skin_" + std::to_string(gift.skin) + ".svg");
    }
    float x = gift.skin >= 0 ? width * 0.12f : 0;
    if (gift.gems > 0) {
        Picture(box, "Gem", {x - 50, -95}, {60, 60}, "art/ui/icon_gem.svg");
        Label(box, "Amount", {x + 30, -95}, {120, 60}, 44, kWhite)->text = std::to_string(gift.gems);
    } else if (gift.coins > 0) {
        Picture(box, "Coin", {x - 70, -95}, {60, 60}, "art/ui/icon_coin.svg");
        Label(box, "Amount", {x + 25, -95}, {150, 60}, 44, kWhite)->text = std::to_string(gift.coins);
    }
}
}  // namespace

void DailyRewardTemplate::Build(GameObject& root) {
    root.AddComponent<RectTransform>()->Stretch();
    // Covers the play area, so presses reach the panel only.
    ui::AddImage(&root, "", Color{0, 0, 0, 0.55f});
    auto* daily = root.AddComponent<DailyReward>();
    daily->gifts = DailyTuning::Load().gifts;
    Handle<DailyReward> h(daily);

    GameObject* board = ui::MakeRect(&root, "Board", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1360});
    ui::AddImage(board, "art/ui/panel.svg")->raycastTarget = false;
    GameObject* ribbon = ui::MakeRect(board, "Ribbon", {0.5f, 1}, {0.5f, 1}, {0, -10}, {760, 170});
    ui::AddImage(ribbon, "art/offers/ribbon.svg")->raycastTarget = false;
    Text* title = Label(ribbon, "Title", {0, 12}, {560, 100}, 60, kWhite);
    title->gameObject().AddComponent<LocalizedText>()->term = "Daily/Title";

    for (int i = 0; i < DailyTuning::kBoxes; ++i) {
        bool last = i == DailyTuning::kBoxes - 1;
        Vec2 size = last ? Vec2{880, 300} : Vec2{280, 300};
        Vec2 at = last ? Vec2{0, -1040} : Vec2{-300.0f + 300.0f * (i % 3), -260.0f - 330.0f * (i / 3)};
        GameObject* box = ui::MakeRect(board, "Box" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, at, size);
        ui::AddImage(box, last ? "art/daily/box_back_wide.svg" : "art/daily/box_back.svg");
        auto* button = ui::AddButton(box);
        button->onClick = [h, i] {
            if (auto* d = h.Get()) d->OnclickCollect(i);
        };
        GameObject* light = ui::MakeRect(box, "Light", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {260, 260});
        ui::AddImage(light, "art/daily/light.svg")->raycastTarget = false;
        light->SetActive(false);
        Picture(box, "Gift", {0, 20}, {170, 170}, "art/daily/gift_box_" + std::to_string(i) + ".svg");
        GiftLabel(box, daily->gifts[i], size.x);
        Text* day = Label(box, "Day", {0, 120}, {size.x - 20, 60}, 40, kInk);
        GameObject* tick = ui::MakeRect(box, "Ticked", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {150, 150});
        ui::AddImage(tick, "art/ui/icon_check.svg")->raycastTarget = false;
        tick->SetActive(false);
        daily->light.push_back(light);
        daily->Ticked.push_back(tick);
        daily->boxBonus.push_back(button);
        daily->textDay.push_back(day);
    }

    GameObject* close = ui::MakeRect(board, "Close", {1, 1}, {1, 1}, {-40, -40}, {120, 120});
    ui::AddImage(close, "art/ui/icon_bg_red.svg");
    ui::AddButton(close)->onClick = [h] {
        if (auto* d = h.Get()) d->OnclickClose();
    };
    Picture(close, "Icon", {0, 0}, {70, 70}, "art/ui/icon_close.svg");
}

}  // namespace game
