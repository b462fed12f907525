/*
 * Builds the calendar's object tree under a given root and wires it to a DailyReward component.
 * The tuning is stored on the component first, because the loop over the boxes reads each gift
 * from it to draw the labels. Every box then leaves its light, tick, button and day label in the
 * component's lists, which DailyReward works through by box index once it starts.
 */
#include "game/daily/DailyRewardTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TuningRegistry.h"
#include "game/daily/DailyReward.h"
#include "game/daily/DailyTuning.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBoard{1000, 1190};
constexpr Vec2 kBox{290, 310};
constexpr Vec2 kWideBox{890, 310};

// What a box gives, on the strip under its gift: the skin's portrait, the gems, the coins.
void GiftLabel(GameObject* box, const DailyGift& gift, float width) {
    int parts = (gift.skin >= 0) + (gift.gems > 0) + (gift.coins > 0);
    // Spaces the parts evenly about the box's middle. In a box 290 wide one part gives a step of
    // 145 and sits at 0; in the 890 wide box three parts give 222.5 and sit at -222.5, 0 and
    // 222.5.
    float step = width / (parts + 1), x = -width / 2 + step;
    if (gift.skin >= 0) {
        PanelKit::Picture(box, "Skin", PanelKit::kMiddle, {x, -105}, {86, 86},
                          "art/shop/skin_" + std::to_string(gift.skin) + ".svg");
        x += step;
    }
    // Draws an icon and its number around x, then moves x on, so the order of the calls is the
    // order from left to right.
    auto amount = [&](const char* name, const char* icon, int value) {
        PanelKit::Picture(box, std::string(name) + "Icon", PanelKit::kMiddle, {x - 45, -105}, {58, 58}, icon);
        PanelKit::FitText(box, name, kCentre, {x + 50, -105}, {110, 54}, std::to_string(value), 44)->alignment =
            TextAnchor::MiddleLeft;
        x += step;
    };
    if (gift.gems > 0) amount("Gems", "art/ui/icon_gem.svg", gift.gems);
    if (gift.coins > 0) amount("Coins", "art/ui/icon_coin.svg", gift.coins);
}
}  // namespace

void DailyRewardTemplate::Build(GameObject& root) {
    auto* daily = root.AddComponent<DailyReward>();
    daily->tuning = Tuning<DailyTuning>();
    GameObject* board = PanelKit::CentredBoard(root, kBoard);
    daily->board = &board->transform();
    PanelKit::Title(board, "Daily/Title");
    KitPanel::Bind(PanelKit::CloseButton(board), daily, &DailyReward::OnclickClose);

    for (int i = 0; i < DailyTuning::kBoxes; ++i) {
        bool last = i == DailyTuning::kBoxes - 1;
        Vec2 size = last ? kWideBox : kBox;
        // Six boxes fill two rows of three and the last takes a row of its own. Box 4 is column 1,
        // row 1, so it lies at 0, -620. The wide box at -950 keeps the row distance of 330, and
        // its 890 spans the three columns: 600 between the outer centres plus one box of 290.
        Vec2 at = last ? Vec2{0, -950} : Vec2{-300.0f + 300.0f * (i % 3), -290.0f - 330.0f * (i / 3)};
        GameObject* box = ui::MakeRect(board, "Box" + std::to_string(i), kTop, kTop, at, size);
        ui::AddImage(box, last ? "art/daily/box_back_wide.svg" : "art/daily/box_back.svg");
        Button* button = ui::AddButton(box);
        // The bound index picks both the saved state and the gift in OnclickCollect, so it must
        // stay the box's place in the lists.
        KitPanel::Bind(button, daily, &DailyReward::OnclickCollect, i);
        GameObject* light = ui::MakeRect(box, "Light", kCentre, kCentre, {0, 20}, {270, 270});
        // The light lies over the button's picture and must not catch the tap meant for the box;
        // the same goes for the tick.
        ui::AddImage(light, "art/daily/light.svg")->raycastTarget = false;
        light->SetActive(false);
        PanelKit::Picture(box, "Gift", PanelKit::kMiddle, {0, 20}, {170, 170},
                          "art/daily/gift_box_" + std::to_string(i) + ".svg");
        GiftLabel(box, daily->tuning.gifts[i], size.x);
        // Left empty here: SetTextDay gives it its localized term when the panel starts.
        Text* day = PanelKit::FitText(box, "Day", kCentre, {0, 122}, {size.x - 40, 52}, "", 40);
        GameObject* tick = ui::MakeRect(box, "Ticked", kCentre, kCentre, {0, 20}, {150, 150});
        ui::AddImage(tick, "art/ui/icon_check.svg")->raycastTarget = false;
        tick->SetActive(false);
        // One entry goes into each list per box, so an index means the same box in all four.
        daily->light.push_back(light);
        daily->Ticked.push_back(tick);
        daily->boxBonus.push_back(button);
        daily->textDay.push_back(day);
    }
}

}  // namespace game
