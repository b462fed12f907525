#include "game/upgrade/UpgradePanelTemplate.h"

#include <cstdio>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/upgrade/SystemUpgrade.h"
#include "game/upgrade/UpgradeTuning.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kInk{0.29f, 0.16f, 0.09f, 1};
constexpr Color kLineBack{0.91f, 0.86f, 0.78f, 1};
constexpr Vec2 kPanelSize{1040, 1000};
constexpr float kLineHeight = 210;

std::string Numbered(const char* pattern, int k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, k);
    return buf;
}

Image* Picture(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto* img = ui::AddImage(o, sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& term, float fontSize,
            Color color = kInk, TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    auto* t = ui::AddText(o, "", fontSize, color);
    t->alignment = align;
    if (!term.empty()) o->AddComponent<LocalizedText>()->term = term;
    return t;
}

// A button with a picture on its left and a text, calling `click` through the panel's handle.
Button* PriceButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& back,
                    const std::string& icon, const std::string& term, Text** textOut, std::function<void()> click) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    ui::AddImage(o, back);
    auto* b = ui::AddButton(o);
    b->onClick = std::move(click);
    Picture(o, "Icon", {-size.x / 2 + size.y * 0.45f, 4}, {size.y * 0.62f, size.y * 0.62f}, icon);
    Text* t =
        Label(o, "Text", {size.y * 0.3f, 4}, {size.x - size.y * 0.8f, size.y * 0.8f}, term, 46, Color{1, 1, 1, 1});
    if (textOut) *textOut = t;
    return b;
}

// The widgets of one line, handed back to the panel's arrays.
struct LineWidgets {
    Handle<Text> price;
    Handle<Image> bar;
    Handle<GameObject> maxMark, buy, video;
};

LineWidgets MakeLine(GameObject* parent, const std::string& name, float y, const std::string& icon,
                     const std::string& term, Handle<SystemUpgrade> panel, void (SystemUpgrade::*buy)(),
                     void (SystemUpgrade::*video)(int), int id) {
    LineWidgets w;
    GameObject* line = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {960, kLineHeight - 16});
    ui::AddImage(line, "", kLineBack)->raycastTarget = false;
    GameObject* iconBack = ui::MakeRect(line, "IconBack", {0.5f, 0.5f}, {0.5f, 0.5f}, {-385, 0}, {160, 160});
    ui::AddImage(iconBack, "art/ui/icon_bg_blue.svg")->raycastTarget = false;
    Picture(iconBack, "Icon", {0, 2}, {112, 112}, icon);
    Label(line, "Name", {-80, 40}, {420, 70}, term, 44, kInk, TextAnchor::MiddleLeft);
    GameObject* bar = ui::MakeRect(line, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, -36}, {420, 44});
    ui::AddImage(bar, "art/ui/progress_back.svg")->raycastTarget = false;
    GameObject* fill = ui::MakeRect(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {-8, -8});
    auto* fillImage = ui::AddImage(fill, "art/ui/progress_fill.svg");
    fillImage->type = ImageType::Filled;
    fillImage->raycastTarget = false;
    w.bar = fillImage;

    Text* priceText = nullptr;
    w.buy = &PriceButton(line, "Buy" + name, {300, 0}, {300, 130}, "art/ui/button_green.svg", "art/ui/icon_coin.svg",
                         "", &priceText,
                         [panel, buy] {
                             if (auto* p = panel.Get()) (p->*buy)();
                         })
                 ->gameObject();
    w.price = priceText;
    w.video = &PriceButton(line, "Video" + name, {300, 0}, {300, 130}, "art/ui/button_yellow.svg",
                           "art/ui/icon_ad_video.svg", "General/Free", nullptr,
                           [panel, video, id] {
                               if (auto* p = panel.Get()) (p->*video)(id);
                           })
                   ->gameObject();
    GameObject* mark = ui::MakeRect(line, "Max", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {300, 130});
    ui::AddImage(mark, "art/ui/button_grey.svg")->raycastTarget = false;
    Label(mark, "Text", {0, 4}, {280, 110}, "General/Max", 52, Color{1, 1, 1, 1});
    w.maxMark = mark;
    return w;
}

void Keep(SystemUpgrade& p, const LineWidgets& w, int tab) {
    if (tab == 0) {
        p.textPriceUpgradeBlade.push_back(w.price);
        p.ImageSlideUpgradeBlade.push_back(w.bar);
        p.maxBladeObject.push_back(w.maxMark);
        p.buttonUpgradeBladeNormal.push_back(w.buy);
        p.buttonUpgradeBladeVideo.push_back(w.video);
    } else if (tab == 1) {
        p.textPriceUpCapacity.push_back(w.price);
        p.ImageSlideUpCapacity.push_back(w.bar);
        p.maxCapacityObject.push_back(w.maxMark);
        p.buttonUpgradeCapacityNormal.push_back(w.buy);
        p.buttonUpgradeCapacityVideo.push_back(w.video);
    } else {
        p.textPriceUpDelivery.push_back(w.price);
        p.ImageSlideUpDelivery.push_back(w.bar);
        p.maxDeliveryObject.push_back(w.maxMark);
        p.buttonUpgradeDeliveryNormal.push_back(w.buy);
        p.buttonUpgradeDeliveryVideo.push_back(w.video);
    }
}

void BuildEvolve(GameObject* parent, SystemUpgrade& p, Handle<SystemUpgrade> panel) {
    GameObject* view = ui::MakeFull(parent, "Evolve");
    p.upgradeEvolve = view;
    Label(view, "Title", {0, 200}, {900, 80}, "Upgrade/Evolve_Title", 54);
    for (int k = 0; k < 2; ++k) {
        float x = k == 0 ? -260.0f : 260.0f;
        p.imgBoxBeforeAfter.push_back(Picture(view, k == 0 ? "BoxBefore" : "BoxAfter", {x, -10}, {300, 300}, ""));
        p.imgBladeBeforeAfter.push_back(Picture(view, k == 0 ? "BladeBefore" : "BladeAfter", {x, 10}, {170, 170}, ""));
    }
    Picture(view, "Arrow", {0, -10}, {120, 120}, "art/ui/icon_arrow.svg");
    PriceButton(view, "Evolve", {0, -260}, {440, 140}, "art/ui/button_yellow.svg", "art/ui/icon_ad_video.svg",
                "Upgrade/Evolve", nullptr, [panel] {
                    if (auto* s = panel.Get()) s->OnclickEvolve();
                });
}
}  // namespace

std::string UpgradePanelTemplate::BladePicture(int evolution) {
    return Numbered("art/blades/blade_%02d.svg", evolution);
}
std::string UpgradePanelTemplate::BoxPicture(int evolution) { return Numbered("art/upgrade/box_%02d.svg", evolution); }

void UpgradePanelTemplate::Build(GameObject& root, const UpgradeTuning& tuning) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = kPanelSize;
    ui::AddImage(&root, "art/ui/panel.svg");
    auto* p = root.AddComponent<SystemUpgrade>();
    Handle<SystemUpgrade> panel(p);
    p->ApplyTuning(tuning);
    p->rectTrans = rect;
    p->effBuff = kBurst;
    for (int e = 0; e <= SystemUpgrade::kMaxEvolve + 1; ++e) {
        p->spriteBlade.push_back(BladePicture(e));
        p->spriteBox.push_back(BoxPicture(e));
    }

    GameObject* self = &root;
    Label(self, "Title", {0, 440}, {700, 90}, "General/Upgrade", 64);
    GameObject* close = ui::MakeRect(self, "Close", {1, 1}, {1, 1}, {-70, -70}, {110, 110});
    ui::AddImage(close, "art/ui/icon_bg_red.svg");
    ui::AddButton(close)->onClick = [panel] {
        if (auto* s = panel.Get()) s->OnclickClose();
    };
    Picture(close, "Icon", {0, 2}, {64, 64}, "art/ui/icon_close.svg");

    const char* tabNames[3] = {"TabBlade", "TabCapacity", "TabDelivery"};
    const char* tabTerms[3] = {"Upgrade/Tab_Blade", "Upgrade/Tab_Capacity", "Upgrade/Tab_Delivery"};
    const char* tabIcons[3] = {"art/upgrade/icon_spin.svg", "art/upgrade/icon_capacity.svg",
                               "art/upgrade/icon_farmer_sell.svg"};
    for (int i = 0; i < 3; ++i) {
        GameObject* tab =
            ui::MakeRect(self, tabNames[i], {0.5f, 0.5f}, {0.5f, 0.5f}, {-330.0f + 330.0f * i, 330}, {310, 120});
        ui::AddImage(tab, "art/ui/tab_active.svg");
        auto* b = ui::AddButton(tab);
        // The chosen tab shows its own colour, not the disabled tint.
        b->disabledColor = Color::White();
        b->onClick = [panel, i] {
            if (auto* s = panel.Get()) s->OnclickBtnAll(i);
        };
        p->buttonAll.push_back(b);
        Picture(tab, "Icon", {-105, 0}, {80, 80}, tabIcons[i]);
        Label(tab, "Text", {40, 0}, {200, 100}, tabTerms[i], 40);
    }

    const float top = 150;
    GameObject* blades = ui::MakeFull(self, "Blades");
    GameObject* normal = ui::MakeFull(blades, "Normal");
    p->upgradeNormal = normal;
    const char* bladeIcons[3] = {"art/upgrade/icon_spin.svg", "art/upgrade/icon_blade_count.svg",
                                 "art/upgrade/icon_blade_size.svg"};
    const char* bladeTerms[3] = {"Upgrade/Line_Spin", "Upgrade/Line_Number", "Upgrade/Line_Size"};
    const char* bladeNames[3] = {"Spin", "Number", "Size"};
    void (SystemUpgrade::*bladeBuys[3])() = {&SystemUpgrade::OnclickUpSpdSpin, &SystemUpgrade::OnclickUpNumber,
                                             &SystemUpgrade::OnclickUpSize};
    for (int i = 0; i < 3; ++i)
        Keep(*p,
             MakeLine(normal, bladeNames[i], top - kLineHeight * i, bladeIcons[i], bladeTerms[i], panel, bladeBuys[i],
                      &SystemUpgrade::OnclickWatchUpBlade, i),
             0);
    BuildEvolve(blades, *p, panel);

    GameObject* capacity = ui::MakeFull(self, "Capacity");
    Keep(*p,
         MakeLine(capacity, "Speed", top, "art/upgrade/icon_walk_speed.svg", "Upgrade/Line_Speed", panel,
                  &SystemUpgrade::OnclickUpSpdPlayer, &SystemUpgrade::OnclickWatchUpCapacity, 0),
         1);
    Keep(*p,
         MakeLine(capacity, "Capacity", top - kLineHeight, "art/upgrade/icon_capacity.svg", "Upgrade/Line_Capacity",
                  panel, &SystemUpgrade::OnclickUpCapacity, &SystemUpgrade::OnclickWatchUpCapacity, 1),
         1);

    GameObject* delivery = ui::MakeFull(self, "Delivery");
    Keep(*p,
         MakeLine(delivery, "FarmerSell", top, "art/upgrade/icon_farmer_sell.svg", "Upgrade/Line_FarmerSell", panel,
                  &SystemUpgrade::OnclickUpSpdFarmerSell, &SystemUpgrade::OnclickWatchUpDelivery, 0),
         2);
    Keep(*p,
         MakeLine(delivery, "FarmerQuest", top - kLineHeight, "art/upgrade/icon_farmer_quest.svg",
                  "Upgrade/Line_FarmerQuest", panel, &SystemUpgrade::OnclickUpSpdFarmerQuest,
                  &SystemUpgrade::OnclickWatchUpDelivery, 1),
         2);
    p->systemAll = {blades, capacity, delivery};
}

void UpgradePanelTemplate::RegisterBurst(Engine& engine) {
    engine.templates().Register(kBurst, [](GameObject& root) {
        auto* s = root.AddComponent<SpriteRenderer>();
        s->sprite = {"art/upgrade/burst.svg", {1.6f, 1.6f}, {0.5f, 0.5f}};
        s->sortingLayer = "Foreground";
        // It swells once and is gone after a second (its destroy is the panel's).
        Tweens::Scale(root.transform(), 1.5f, 0.6f).SetEase(Ease::OutSine);
    });
}

}  // namespace game
