#include "game/upgrade/UpgradePanelTemplate.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
constexpr float kLineY[3] = {170, -30, -230};

std::string Numbered(const char* pattern, int k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, k);
    return buf;
}

// A line whose coin button buys and whose advert button asks for the line's advert.
UpgradeLine* Line(GameObject* page, SystemUpgrade* panel, const std::string& name, float y, const std::string& icon,
                  const std::string& term, void (SystemUpgrade::*buy)(), void (SystemUpgrade::*video)(int), int id) {
    UpgradeLine* line = PanelKit::Line(page, name, {0, y}, icon, term);
    KitPanel::Bind(line->buy->button.Get(), panel, buy);
    KitPanel::Bind(line->video->button.Get(), panel, video, id);
    return line;
}

// The evolution: this evolution's box and blade, an arrow, the next ones, and the advert button.
void BuildEvolve(GameObject* page, SystemUpgrade* p) {
    GameObject* view = ui::MakeFull(page, "Evolve");
    p->upgradeEvolve = view;
    PanelKit::Label(view, "Title", {0.5f, 0.5f}, {0, 200}, {900, 80}, "Upgrade/Evolve_Title", 54);
    const char* names[2] = {"Before", "After"};
    for (int k = 0; k < 2; ++k) {
        float x = k == 0 ? -270.0f : 270.0f;
        GameObject* frame = ui::MakeRect(view, names[k], {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -10}, {330, 330});
        ui::AddImage(frame, "art/ui/kit/icon_frame.svg")->raycastTarget = false;
        p->imgBoxBeforeAfter.push_back(PanelKit::Picture(frame, "Box", PanelKit::kMiddle, {0, -30}, {230, 230}, ""));
        p->imgBladeBeforeAfter.push_back(PanelKit::Picture(frame, "Blade", PanelKit::kMiddle, {0, 50}, {200, 200}, ""));
    }
    PanelKit::Picture(view, "Arrow", PanelKit::kMiddle, {0, -10}, {130, 130}, "art/ui/icon_arrow.svg");
    PriceButton* evolve =
        PanelKit::Price(view, "EvolveButton", {0.5f, 0.5f}, {0, -250}, {420, 120}, PriceButton::Currency::Advert);
    KitPanel::Bind(evolve->button.Get(), p, &SystemUpgrade::OnclickEvolve);
}
}  // namespace

std::string UpgradePanelTemplate::BladePicture(int evolution) {
    return Numbered("art/blades/blade_%02d.svg", evolution);
}
std::string UpgradePanelTemplate::BoxPicture(int evolution) { return Numbered("art/upgrade/box_%02d.svg", evolution); }

void UpgradePanelTemplate::Build(GameObject& root, const UpgradeTuning& tuning) {
    auto* p = root.AddComponent<SystemUpgrade>();
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kTallY);
    p->tuning = tuning;
    p->effBuff = kBurst;
    for (int e = 0; e <= SystemUpgrade::kMaxEvolve + 1; ++e) {
        p->spriteBlade.push_back(BladePicture(e));
        p->spriteBox.push_back(BoxPicture(e));
    }
    PanelKit::Title(board, "General/Upgrade");
    KitPanel::Bind(PanelKit::CloseButton(board), p, &SystemUpgrade::OnclickClose);

    std::vector<GameObject*> pages{ui::MakeFull(board, "Blades"), ui::MakeFull(board, "Capacity"),
                                   ui::MakeFull(board, "Delivery")};
    TabStrip* tabs = PanelKit::Tabs(board, {0, -150}, 960,
                                    {"Upgrade/Tab_Blade", "Upgrade/Tab_Capacity", "Upgrade/Tab_Delivery"}, pages);
    Handle<SystemUpgrade> panel(p);
    tabs->onTab = [panel](int id) {
        if (auto* s = panel.Get()) s->OnclickBtnAll(id);
    };
    p->tabs = tabs;

    GameObject* normal = ui::MakeFull(pages[0], "Normal");
    p->upgradeNormal = normal;
    p->lineBlade = {
        Line(normal, p, "Spin", kLineY[0], "art/upgrade/icon_spin.svg", "Upgrade/Line_Spin",
             &SystemUpgrade::OnclickUpSpdSpin, &SystemUpgrade::OnclickWatchUpBlade, 0),
        Line(normal, p, "Number", kLineY[1], "art/upgrade/icon_blade_count.svg", "Upgrade/Line_Number",
             &SystemUpgrade::OnclickUpNumber, &SystemUpgrade::OnclickWatchUpBlade, 1),
        Line(normal, p, "Size", kLineY[2], "art/upgrade/icon_blade_size.svg", "Upgrade/Line_Size",
             &SystemUpgrade::OnclickUpSize, &SystemUpgrade::OnclickWatchUpBlade, 2),
    };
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
}

void UpgradePanelTemplate::RegisterBurst(Engine& engine) {
    engine.templates().Register(kBurst, [](GameObject& root) {
        auto* s = root.AddComponent<SpriteRenderer>();
        s->sprite = {"art/upgrade/burst.svg", {1.6f, 1.6f}, {0.5f, 0.5f}};
        s->sortingLayer = "Foreground";
        // It swells once; the panel destroys it a second after it came.
        Tweens::Scale(root.transform(), 1.5f, 0.6f).SetEase(Ease::OutSine);
    });
}

}  // namespace game
