#include "game/factory/FactoryPanelTemplate.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kInk{0.29f, 0.16f, 0.09f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSlotBack{0.91f, 0.86f, 0.78f, 1};
constexpr Vec2 kPanelSize{1040, 1000};
constexpr Vec2 kSlotSize{300, 220};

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

// A button with an icon on its left and a text; the text is handed back.
Text* IconButton(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& back,
                 const std::string& icon, const std::string& term, std::function<void()> click,
                 GameObject** objectOut = nullptr) {
    GameObject* o = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    ui::AddImage(o, back);
    ui::AddButton(o)->onClick = std::move(click);
    Picture(o, "Icon", {-size.x / 2 + size.y * 0.45f, 3}, {size.y * 0.6f, size.y * 0.6f}, icon);
    if (objectOut) *objectOut = o;
    return Label(o, "Text", {size.y * 0.3f, 3}, {size.x - size.y * 0.8f, size.y * 0.8f}, term, size.y * 0.36f, kWhite);
}

void BuildProduction(GameObject* tab, SystemFactory& p, Handle<SystemFactory> panel, const FactoryTuning& t) {
    GameObject* pictureBack = ui::MakeRect(tab, "ProductBack", {0.5f, 0.5f}, {0.5f, 0.5f}, {-360, 160}, {230, 230});
    ui::AddImage(pictureBack, "art/ui/icon_bg_yellow.svg")->raycastTarget = false;
    p.imgProduct = Picture(pictureBack, "Product", {0, 4}, {170, 170}, "");

    GameObject* bar = ui::MakeRect(tab, "Store", {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 215}, {620, 64});
    ui::AddImage(bar, "art/ui/progress_back.svg")->raycastTarget = false;
    GameObject* fill = ui::MakeRect(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {-10, -10});
    auto* fillImage = ui::AddImage(fill, "art/ui/progress_fill.svg");
    fillImage->type = ImageType::Filled;
    fillImage->raycastTarget = false;
    p.slideCapacity = fillImage;
    p.textCapacityFactory = Label(bar, "Amount", {0, 2}, {600, 60}, "", 40, kWhite);

    Picture(tab, "CoinIcon", {-170, 105}, {80, 80}, "art/ui/icon_coin.svg");
    p.textSell = Label(tab, "Value", {-10, 105}, {240, 80}, "", 48, kInk, TextAnchor::MiddleLeft);
    IconButton(tab, "Sell", {300, 105}, {280, 120}, "art/ui/button_green.svg", "art/ui/icon_coin.svg", "Factory/Sell",
               [panel] {
                   if (auto* s = panel.Get()) s->OnclickSell();
               });

    GameObject* highlight = ui::MakeRect(tab, "Selected", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kSlotSize);
    ui::AddImage(highlight, "art/factory/slot_selected.svg")->raycastTarget = false;
    p.selected = &highlight->transform();
    for (size_t k = 0; k < t.products.size(); ++k) {
        int col = static_cast<int>(k % 3), row = static_cast<int>(k / 3);
        Vec2 at{-330.0f + 330.0f * col, -95.0f - 240.0f * row};
        GameObject* slot = ui::MakeRect(tab, "Slot" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f}, at, kSlotSize);
        // First: the holder the highlight is put in, drawn behind the rest.
        ui::MakeFull(slot, "Behind");
        GameObject* back = ui::MakeRect(slot, "Back", {0, 0}, {1, 1}, {0, 0}, {-16, -16});
        ui::AddImage(back, "", kSlotBack)->raycastTarget = false;
        Picture(slot, "Picture", {0, 45}, {110, 110}, FactoryPanelTemplate::ProductPicture(t.products[k].name));
        p.textBuyProduct.push_back(Label(slot, "Income", {0, -30}, {280, 50}, "", 32));
        GameObject* buy = nullptr;
        p.textPriceAllProduct.push_back(IconButton(
            slot, "BuyProduct", {0, -78}, {210, 70}, "art/ui/button_blue.svg", "art/ui/icon_gem.svg", "",
            [panel] {
                if (auto* s = panel.Get()) s->OnclickBuyProduct();
            },
            &buy));
        p.buttonBuyProduct.push_back(buy);
        GameObject* tick = ui::MakeRect(slot, "Owned", {1, 1}, {1, 1}, {-34, -34}, {64, 64});
        ui::AddImage(tick, "art/ui/icon_check.svg")->raycastTarget = false;
        p.checkBuyProduct.push_back(tick);
        p.allProduct.push_back(&slot->transform());
        p.spriteProduct.push_back(FactoryPanelTemplate::ProductPicture(t.products[k].name));
    }
}

void BuildUpgrades(GameObject* tab, SystemFactory& p, Handle<SystemFactory> panel) {
    const char* names[3] = {"UpFactorySpeed", "UpFactoryQuality", "UpFactoryCapacity"};
    const char* terms[3] = {"Factory/Line_Speed", "Factory/Line_Quality", "Factory/Line_Capacity"};
    const char* icons[3] = {"art/factory/icon_speed.svg", "art/factory/icon_quality.svg",
                            "art/factory/icon_capacity.svg"};
    void (SystemFactory::*buys[3])() = {&SystemFactory::OnclickUpSpdFactory, &SystemFactory::OnclickUpQuality,
                                        &SystemFactory::OnclickUpCapacity};
    for (int i = 0; i < 3; ++i) {
        GameObject* line = ui::MakeRect(tab, names[i] + std::string("Line"), {0.5f, 0.5f}, {0.5f, 0.5f},
                                        {0, 150.0f - 210 * i}, {960, 194});
        ui::AddImage(line, "", kSlotBack)->raycastTarget = false;
        GameObject* iconBack = ui::MakeRect(line, "IconBack", {0.5f, 0.5f}, {0.5f, 0.5f}, {-385, 0}, {160, 160});
        ui::AddImage(iconBack, "art/ui/icon_bg_purple.svg")->raycastTarget = false;
        Picture(iconBack, "Icon", {0, 2}, {112, 112}, icons[i]);
        Label(line, "Name", {-80, 40}, {420, 70}, terms[i], 44, kInk, TextAnchor::MiddleLeft);
        GameObject* bar = ui::MakeRect(line, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, -36}, {420, 44});
        ui::AddImage(bar, "art/ui/progress_back.svg")->raycastTarget = false;
        GameObject* fill = ui::MakeRect(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {-8, -8});
        auto* fillImage = ui::AddImage(fill, "art/ui/progress_fill.svg");
        fillImage->type = ImageType::Filled;
        fillImage->raycastTarget = false;
        p.ImageSlideUpgradeFactory.push_back(fillImage);
        GameObject* button = nullptr;
        auto buy = buys[i];
        p.textPriceUpgradeFactory.push_back(IconButton(
            line, names[i], {300, 0}, {300, 130}, "art/ui/button_blue.svg", "art/ui/icon_gem.svg", "",
            [panel, buy] {
                if (auto* s = panel.Get()) (s->*buy)();
            },
            &button));
        p.buttonUpgradeFactory.push_back(button);
        GameObject* mark = ui::MakeRect(line, "Max", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {300, 130});
        ui::AddImage(mark, "art/ui/button_grey.svg")->raycastTarget = false;
        Label(mark, "Text", {0, 4}, {280, 110}, "General/Max", 52, kWhite);
        p.maxFactoryObject.push_back(mark);
    }
}
}  // namespace

std::string FactoryPanelTemplate::ProductPicture(const std::string& name) { return "art/factory/" + name + ".svg"; }

void FactoryPanelTemplate::Build(GameObject& root, const FactoryTuning& tuning) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = kPanelSize;
    ui::AddImage(&root, "art/ui/panel.svg");
    auto* p = root.AddComponent<SystemFactory>();
    Handle<SystemFactory> panel(p);
    p->ApplyTuning(tuning);
    p->rectTrans = rect;

    GameObject* self = &root;
    Label(self, "Title", {0, 440}, {700, 90}, "Factory/Title", 64);
    GameObject* close = ui::MakeRect(self, "Close", {1, 1}, {1, 1}, {-70, -70}, {110, 110});
    ui::AddImage(close, "art/ui/icon_bg_red.svg");
    ui::AddButton(close)->onClick = [panel] {
        if (auto* s = panel.Get()) s->OnclickClose();
    };
    Picture(close, "Icon", {0, 2}, {64, 64}, "art/ui/icon_close.svg");

    const char* tabNames[2] = {"TabProduct", "TabUpgrade"};
    const char* tabTerms[2] = {"Factory/Tab_Product", "Factory/Tab_Upgrade"};
    const char* tabIcons[2] = {"art/factory/icon_factory.svg", "art/factory/icon_speed.svg"};
    for (int i = 0; i < 2; ++i) {
        GameObject* tab =
            ui::MakeRect(self, tabNames[i], {0.5f, 0.5f}, {0.5f, 0.5f}, {-175.0f + 350.0f * i, 330}, {330, 120});
        ui::AddImage(tab, "art/ui/tab_active.svg");
        auto* b = ui::AddButton(tab);
        b->disabledColor = Color::White();
        b->onClick = [panel, i] {
            if (auto* s = panel.Get()) s->OnclickBtnAll(i);
        };
        p->buttonAll.push_back(b);
        Picture(tab, "Icon", {-110, 0}, {80, 80}, tabIcons[i]);
        Label(tab, "Text", {40, 0}, {220, 100}, tabTerms[i], 40);
    }
    GameObject* production = ui::MakeFull(self, "Production");
    BuildProduction(production, *p, panel, tuning);
    GameObject* upgrades = ui::MakeFull(self, "Upgrades");
    BuildUpgrades(upgrades, *p, panel);
    p->systemAll = {production, upgrades};
}

}  // namespace game
