/*
 * Builds the factory panel's objects in code and hands them to a SystemFactory component, which
 * fills and updates them later. Build makes the board, the two tab pages and the tab strip, then
 * one helper fills each page. The helpers append to the component's lists in step, so an index
 * means the same product or upgrade line in each list and in the tuning. Prices and texts set here
 * are starting values that the component's own refresh methods replace.
 */
#include "game/factory/FactoryPanelTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/factory/FactoryTuning.h"
#include "game/factory/SystemFactory.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"

namespace game {

namespace {
using namespace engine;

// Slots stand 330 apart across and 203 down, so this size leaves gaps of 30 and 13 between them.
constexpr Vec2 kSlotSize{300, 190};
constexpr float kLineY[3] = {170, -30, -230};

void BuildProduction(GameObject* page, SystemFactory* p, const FactoryTuning& t) {
    GameObject* frame = ui::MakeRect(page, "ProductFrame", {0.5f, 0.5f}, {0.5f, 0.5f}, {-370, 175}, {220, 220});
    ui::AddImage(frame, "art/ui/kit/icon_frame.svg")->raycastTarget = false;
    p->imgProduct = PanelKit::Picture(frame, "Product", {0.5f, 0.5f}, {0, 4}, {160, 160}, "");

    GameObject* bar = ui::MakeRect(page, "Store", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 230}, {640, 64});
    ui::AddImage(bar, "art/ui/kit/level_back.svg")->raycastTarget = false;
    auto* fill = PanelKit::Picture(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0}, "art/ui/kit/level_fill.svg");
    fill->preserveAspect = false;
    // The picture is made with no size of its own; stretching its anchors from corner to corner
    // makes it cover the bar. The Filled type then lets SetTextCapacity show the stored share
    // through fillAmount.
    auto* fillRect = fill->gameObject().GetComponent<RectTransform>();
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {1, 1};
    fill->type = ImageType::Filled;
    p->slideCapacity = fill;
    p->textCapacityFactory =
        PanelKit::FitText(bar, "Amount", {0.5f, 0.5f}, {0, 2}, {600, 50}, "", 42, PanelKit::kOnButton);

    PanelKit::Picture(page, "CoinIcon", {0.5f, 0.5f}, {-200, 135}, {80, 80}, "art/ui/icon_coin.svg");
    p->textSell = PanelKit::FitText(page, "Value", {0.5f, 0.5f}, {0, 135}, {300, 80}, "0", 52);
    p->textSell->alignment = TextAnchor::MiddleLeft;
    KitPanel::Bind(PanelKit::ArtButton(page, "Sell", {0.5f, 0.5f}, {330, 135}, {280, 110}, "art/ui/kit/price_coin.svg",
                                       "Factory/Sell", PanelKit::kOnButton),
                   p, &SystemFactory::OnclickSell);

    // One highlight serves all the slots: it starts on the page, and SetTextProduct moves it into
    // the slot of the owned product.
    GameObject* highlight = ui::MakeRect(page, "Selected", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kSlotSize);
    ui::AddImage(highlight, "art/factory/slot_selected.svg")->raycastTarget = false;
    p->selected = &highlight->transform();
    for (size_t k = 0; k < t.products.size(); ++k) {
        int col = static_cast<int>(k % 3), row = static_cast<int>(k / 3);
        // Three slots to a row, left to right and then down: k = 4 gives column 1 and row 1, so
        // the slot stands at x = 0, y = -218.
        Vec2 at{-330.0f + 330.0f * col, -15.0f - 203.0f * row};
        GameObject* slot = ui::MakeRect(page, "Slot" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f}, at, kSlotSize);
        // First: the holder the highlight is put in, drawn behind the rest.
        ui::MakeFull(slot, "Behind");
        GameObject* back = ui::MakeRect(slot, "Back", {0, 0}, {1, 1}, {0, 0}, {-14, -14});
        ui::AddImage(back, "art/factory/product_card.svg")->raycastTarget = false;
        // The product stands in the card's window; its income is written on the shelf under it, and
        // the next one's price hangs off the card's lower edge.
        std::string picture = FactoryPanelTemplate::ProductPicture(t.products[k].name);
        PanelKit::Picture(slot, "Picture", {0.5f, 0.5f}, {0, 40}, {112, 112}, picture);
        Text* income = PanelKit::Label(slot, "Income", {0.5f, 0.5f}, {0, -30}, {250, 44}, "Product/Income", 38);
        p->textBuyProduct.push_back(income);
        PriceButton* buy =
            PanelKit::Price(slot, "BuyProduct", {0.5f, 0.5f}, {0, -88}, {210, 70}, PriceButton::Currency::Gem);
        buy->Set(PriceButton::Currency::Gem, t.products[k].priceGem);
        // The same handler serves each slot and is told no index. It buys the product after the
        // owned one, which fits because SetTextProduct shows the button of that slot alone.
        KitPanel::Bind(buy->button.Get(), p, &SystemFactory::OnclickBuyProduct);
        p->buttonBuyProduct.push_back(&buy->gameObject());
        p->textPriceAllProduct.push_back(buy);
        GameObject* tick = ui::MakeRect(slot, "Owned", {1, 1}, {1, 1}, {-32, -32}, {56, 56});
        ui::AddImage(tick, "art/ui/icon_check.svg")->raycastTarget = false;
        p->checkBuyProduct.push_back(tick);
        p->allProduct.push_back(&slot->transform());
        // Kept so that SetTextProduct can put the owned product's picture in the large frame by
        // index.
        p->spriteProduct.push_back(picture);
    }
}

void BuildUpgrades(GameObject* page, SystemFactory* p) {
    const char* names[3] = {"Speed", "Quality", "Capacity"};
    const char* terms[3] = {"Factory/Line_Speed", "Factory/Line_Quality", "Factory/Line_Capacity"};
    const char* icons[3] = {"art/factory/icon_speed.svg", "art/factory/icon_quality.svg",
                            "art/factory/icon_capacity.svg"};
    // The handlers follow the order of the names: speed, quality, capacity. The same order runs
    // through priceBase and, one place further on, levelUpgradeFactory, so a change here has to be
    // made there too.
    void (SystemFactory::*buys[3])() = {&SystemFactory::OnclickUpSpdFactory, &SystemFactory::OnclickUpQuality,
                                        &SystemFactory::OnclickUpCapacity};
    for (int i = 0; i < 3; ++i) {
        UpgradeLine* line = PanelKit::Line(page, names[i], {0, kLineY[i]}, icons[i], terms[i]);
        // Zero stands in until the upgrades tab is opened and SetText works out the real price.
        line->buy->Set(PriceButton::Currency::Gem, 0);
        KitPanel::Bind(line->buy->button.Get(), p, buys[i]);
        p->lineUpgradeFactory.push_back(line);
    }
}
}  // namespace

// The product's name is also its file name: "jam" gives "art/factory/jam.svg", so a new product in
// the tuning needs a picture of that name.
std::string FactoryPanelTemplate::ProductPicture(const std::string& name) { return "art/factory/" + name + ".svg"; }

void FactoryPanelTemplate::Build(GameObject& root, const FactoryTuning& tuning) {
    auto* p = root.AddComponent<SystemFactory>();
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kTallY);
    // The panel keeps its own copy of the tuning, which has to be in place before Start reads it
    // for the limit, the time and the bonus.
    p->tuning = tuning;
    PanelKit::Title(board, "Factory/Title");
    KitPanel::Bind(PanelKit::CloseButton(board), p, &SystemFactory::OnclickClose);
    // The order of the pages is the tab id that OnclickBtnAll tests: 0 production, 1 upgrades.
    std::vector<GameObject*> pages{ui::MakeFull(board, "Production"), ui::MakeFull(board, "Upgrades")};
    TabStrip* tabs = PanelKit::Tabs(board, {0, -150}, 960, {"Factory/Tab_Product", "Factory/Tab_Upgrade"}, pages);
    // The tab callback holds a handle instead of the bare pointer and checks it on each call, so a
    // callback that outlives the panel does nothing.
    Handle<SystemFactory> panel(p);
    tabs->onTab = [panel](int id) {
        if (auto* s = panel.Get()) s->OnclickBtnAll(id);
    };
    p->tabs = tabs;
    BuildProduction(pages[0], p, tuning);
    BuildUpgrades(pages[1], p);
}

}  // namespace game
