/*
 * Builds the upgrade panel's object tree in code and fills the SystemUpgrade component with
 * pointers to the parts it works on. Build adds the component first, because the helpers bind
 * buttons to its methods and store their widgets in its fields. The board carries three tab pages
 * of upgrade lines; the blade page also holds the evolution view and its locked hint, and a popup
 * lies on the board itself. The purchase burst is a separate template, tied to the panel by the
 * shared key kBurst.
 */
#include "game/upgrade/UpgradePanelTemplate.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradeTuning.h"

namespace game {

namespace {
using namespace engine;

// The lines' centres below the tabs, top to bottom.
constexpr float kLineY[3] = {240, 40, -160};

// The pattern must take exactly one int, since snprintf cannot check it. A result over 63
// characters would be cut to fit the buffer, which the short art paths used here never reach.
std::string Numbered(const char* pattern, int k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, k);
    return buf;
}

// A line whose coin button buys and whose advert button asks for the line's advert.
UpgradeLine* Line(GameObject* page, SystemUpgrade* panel, const std::string& name, float y, const std::string& icon,
                  const std::string& term, void (SystemUpgrade::*buy)(), void (SystemUpgrade::*video)(int), int id) {
    // Both buttons call methods of the same panel, but only the advert one carries an id: one
    // video handler serves all lines of a tab and needs to know which line asked, while each line
    // has a buy method of its own.
    UpgradeLine* line = PanelKit::Line(page, name, {0, y}, icon, term);
    KitPanel::Bind(line->buy->button.Get(), panel, buy);
    KitPanel::Bind(line->video->button.Get(), panel, video, id);
    return line;
}

constexpr Color kGain{0.14f, 0.4f, 0.17f, 1};  // the grass family's outline: what grows

// The evolution: this evolution's blade and box, an arrow, the next ones, the damage of a hit with
// each, a word on the lines starting again, and the advert button with the reason it is faded.
void BuildEvolve(GameObject* page, SystemUpgrade* p) {
    GameObject* view = ui::MakeFull(page, "Evolve");
    p->upgradeEvolve = view;
    PanelKit::Label(view, "Title", PanelKit::kMiddle, {0, 295}, {900, 70}, "Upgrade/Evolve_Title", 54);
    const char* names[2] = {"Before", "After"};
    // Pass 0 builds the left side for the present evolution, pass 1 the right side for the next.
    // The pushes follow that order, so in both picture lists index 0 is before and index 1 is
    // after.
    for (int k = 0; k < 2; ++k) {
        float x = k == 0 ? -260.0f : 260.0f;
        // With centres at -260 and 260 and a width of 290, the frames end at -115 and start at
        // 115. That leaves 230 between them for the arrow, which is 130 wide.
        GameObject* frame = ui::MakeRect(view, names[k], PanelKit::kMiddle, PanelKit::kMiddle, {x, 105}, {290, 290});
        ui::AddImage(frame, "art/ui/kit/icon_frame.svg")->raycastTarget = false;
        p->imgBladeBeforeAfter.push_back(
            PanelKit::Picture(frame, "Blade", PanelKit::kMiddle, {-30, 10}, {220, 220}, ""));
        p->imgBoxBeforeAfter.push_back(PanelKit::Picture(frame, "Box", PanelKit::kMiddle, {88, -80}, {90, 90}, ""));
        Text* damage = PanelKit::Label(view, std::string("Damage") + names[k], PanelKit::kMiddle, {x, -75}, {330, 56},
                                       "Upgrade/Evolve_Hit", 46, k == 0 ? PanelKit::kInk : kGain);
        (k == 0 ? p->textDamageBefore : p->textDamageAfter) = damage;
    }
    PanelKit::Picture(view, "Arrow", PanelKit::kMiddle, {0, 105}, {130, 130}, "art/ui/icon_arrow.svg");
    PanelKit::Label(view, "Reset", PanelKit::kMiddle, {0, -140}, {900, 54}, "Upgrade/Evolve_Reset", 36);
    PriceButton* evolve =
        PanelKit::Price(view, "EvolveButton", PanelKit::kMiddle, {0, -240}, {420, 110}, PriceButton::Currency::Advert);
    KitPanel::Bind(evolve->button.Get(), p, &SystemUpgrade::OnclickEvolve);
    p->buttonEvolve = evolve;
    p->textEvolveWhy =
        PanelKit::Label(view, "Why", PanelKit::kMiddle, {0, -335}, {900, 54}, "Upgrade/Evolve_NoAdvert", 36);
}

// Under the lines until the evolution is offered: the next blade, what it needs and the evolve
// button, locked and faded.
void BuildEvolveHint(GameObject* normal, SystemUpgrade* p) {
    // The card spans -410 to -260, so its top edge is 100 below the centre of the lowest line at
    // -160. Moving kLineY or making the lines taller can make them overlap. As a child of the
    // normal view, it is hidden together with the lines.
    GameObject* card = ui::MakeRect(normal, "EvolveHint", PanelKit::kMiddle, PanelKit::kMiddle, {0, -335}, {1000, 150});
    ui::AddImage(card, "art/ui/kit/line_back.svg")->raycastTarget = false;
    p->evolveHint = card;
    PanelKit::Picture(card, "IconFrame", {0, 0.5f}, {80, 0}, {110, 110}, "art/ui/kit/icon_frame.svg");
    p->imgHintBlade = PanelKit::Picture(card, "Blade", {0, 0.5f}, {80, 2}, {84, 84}, "");
    // What the evolution needs may take two lines in the longer languages.
    Text* name = PanelKit::Label(card, "Name", {0, 0.5f}, {430, 44}, {480, 44}, "Upgrade/Evolve_Name", 44);
    name->alignment = TextAnchor::MiddleLeft;
    // The two-line box spans -73 to 19: inside the card's lower edge at -75 and just under the
    // name, which starts at 22. A larger height would run into one or the other.
    p->textEvolveNeed = PanelKit::Label(card, "Need", {0, 0.5f}, {430, -27}, {480, 92}, "Upgrade/Evolve_Need", 30);
    p->textEvolveNeed->alignment = TextAnchor::MiddleLeft;
    PriceButton* locked =
        PanelKit::Price(card, "EvolveLocked", {1, 0.5f}, {-170, 0}, {280, 100}, PriceButton::Currency::Advert);
    // Unlike the evolve button of the full view, this one gets no handler here; it is there to
    // show the locked state.
    locked->SetLocked(true);
    p->buttonEvolveLocked = locked;
}

// Over the tab for a moment after an evolution: a burst behind the new blade, and its damage.
void BuildEvolved(GameObject* board, SystemUpgrade* p) {
    GameObject* popup = ui::MakeRect(board, "Evolved", PanelKit::kMiddle, PanelKit::kMiddle, {0, 40}, {760, 600});
    ui::AddImage(popup, "art/ui/kit/board_centre.svg")->raycastTarget = false;
    PanelKit::Label(popup, "Title", PanelKit::kMiddle, {0, 215}, {660, 80}, "Upgrade/Evolved", 62);
    // The burst is 400 wide behind a blade picture of 250, both on the same centre, so 75 of it
    // shows on each side.
    PanelKit::Picture(popup, "Burst", PanelKit::kMiddle, {0, 10}, {400, 400}, "art/upgrade/burst.svg");
    p->imgEvolvedBlade = PanelKit::Picture(popup, "Blade", PanelKit::kMiddle, {0, 10}, {250, 250}, "");
    p->textEvolvedDamage =
        PanelKit::Label(popup, "Damage", PanelKit::kMiddle, {0, -215}, {620, 64}, "Upgrade/Evolve_Hit", 52, kGain);
    // Hidden once its children are in place; the panel keeps the pointer so that it can show the
    // popup later.
    popup->SetActive(false);
    p->evolvedPopup = popup;
}
}  // namespace

std::string UpgradePanelTemplate::BladePicture(int evolution) {
    return Numbered("art/blades/blade_%02d.svg", evolution);
}
std::string UpgradePanelTemplate::BoxPicture(int evolution) { return Numbered("art/upgrade/box_%02d.svg", evolution); }

void UpgradePanelTemplate::Build(GameObject& root, const UpgradeTuning& tuning) {
    auto* p = root.AddComponent<SystemUpgrade>();
    GameObject* board = PanelKit::BottomBoard(root, SystemUpgrade::kOpenY);
    p->tuning = tuning;
    // Must be the key RegisterBurst registers the template under, or the panel would ask for a
    // burst that does not exist.
    p->effBuff = kBurst;
    // Index e holds the pictures of evolution e. The loop runs one past kMaxEvolve, so looking up
    // the next evolution's picture at e + 1 stays in range even at the highest level.
    for (int e = 0; e <= SystemUpgrade::kMaxEvolve + 1; ++e) {
        p->spriteBlade.push_back(BladePicture(e));
        p->spriteBox.push_back(BoxPicture(e));
    }
    PanelKit::Title(board, "General/Upgrade");
    KitPanel::Bind(PanelKit::CloseButton(board), p, &SystemUpgrade::OnclickClose);

    // The pages stand in the same order as the tab labels below, so a new tab needs its entry at
    // the same place in both lists.
    std::vector<GameObject*> pages{ui::MakeFull(board, "Blades"), ui::MakeFull(board, "Capacity"),
                                   ui::MakeFull(board, "Delivery")};
    TabStrip* tabs = PanelKit::Tabs(board, {0, -150}, 960,
                                    {"Upgrade/Tab_Blade", "Upgrade/Tab_Capacity", "Upgrade/Tab_Delivery"}, pages);
    // The tab callback holds a handle instead of the raw pointer, so a tab pressed after the panel
    // is gone finds null and does nothing.
    Handle<SystemUpgrade> panel(p);
    tabs->onTab = [panel](int id) {
        if (auto* s = panel.Get()) s->OnclickBtnAll(id);
    };
    p->tabs = tabs;

    GameObject* normal = ui::MakeFull(pages[0], "Normal");
    p->upgradeNormal = normal;
    // The last argument of each line is its index in this list, and the advert handler receives
    // it. Reordering the lines means renumbering them: Size, for example, is entry 2 and passes 2.
    // The two lists below keep the same rule, each counting from 0.
    p->lineBlade = {
        Line(normal, p, "Spin", kLineY[0], "art/upgrade/icon_spin.svg", "Upgrade/Line_Spin",
             &SystemUpgrade::OnclickUpSpdSpin, &SystemUpgrade::OnclickWatchUpBlade, 0),
        Line(normal, p, "Number", kLineY[1], "art/upgrade/icon_blade_count.svg", "Upgrade/Line_Number",
             &SystemUpgrade::OnclickUpNumber, &SystemUpgrade::OnclickWatchUpBlade, 1),
        Line(normal, p, "Size", kLineY[2], "art/upgrade/icon_blade_size.svg", "Upgrade/Line_Size",
             &SystemUpgrade::OnclickUpSize, &SystemUpgrade::OnclickWatchUpBlade, 2),
    };
    BuildEvolveHint(normal, p);
    BuildEvolve(pages[0], p);
    p->lineCapacity = {
        Line(pages[1], p, "Speed", kLineY[0], "art/upgrade/icon_walk_speed.svg", "Upgrade/Line_Speed",
             &SystemUpgrade::OnclickUpSpdPlayer, &SystemUpgrade::OnclickWatchUpCapacity, 0),
        Line(pages[1], p, "Storage", kLineY[1], "art/upgrade/icon_capacity.svg", "Upgrade/Line_Capacity",
             &SystemUpgrade::OnclickUpCapacity, &SystemUpgrade::OnclickWatchUpCapacity, 1),
    };
    p->lineDelivery = {
        Line(pages[2], p, "FarmerSell", kLineY[0], "art/upgrade/icon_farmer_sell.svg", "Upgrade/Line_FarmerSell",
             &SystemUpgrade::OnclickUpSpdFarmerSell, &SystemUpgrade::OnclickWatchUpDelivery, 0),
        Line(pages[2], p, "FarmerQuest", kLineY[1], "art/upgrade/icon_farmer_quest.svg", "Upgrade/Line_FarmerQuest",
             &SystemUpgrade::OnclickUpSpdFarmerQuest, &SystemUpgrade::OnclickWatchUpDelivery, 1),
    };
    // Short of coins a line shows its price beside the advert.
    for (auto* lines : {&p->lineBlade, &p->lineCapacity, &p->lineDelivery})
        for (auto& line : *lines) line->LeaveRoomForBothButtons();
    BuildEvolved(board, p);
}

void UpgradePanelTemplate::RegisterBurst(Engine& engine) {
    // The swell starts as the template is built. From a scale of 1, the 1.6 wide sprite grows to
    // 2.4 in 0.6 seconds, so it is finished before the panel removes it.
    engine.templates().Register(kBurst, [](GameObject& root) {
        auto* s = root.AddComponent<SpriteRenderer>();
        s->sprite = {"art/upgrade/burst.svg", {1.6f, 1.6f}, {0.5f, 0.5f}};
        s->sortingLayer = "Foreground";
        // It swells once; the panel destroys it a second after it came.
        Tweens::Scale(root.transform(), 1.5f, 0.6f).SetEase(Ease::OutSine);
    });
}

}  // namespace game
