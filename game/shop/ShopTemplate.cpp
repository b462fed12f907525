/*
 * Builds the shop panel as a tree of UI objects and gives SystemShop the handles it works with.
 * Build adds the component and sets its tuning first, then makes the board, the three pages and
 * the tab strip, and fills the pages last. The per-item lists on the component are filled in id
 * order, so entry i belongs to skin, effect or pet i, the same number that is bound to the item's
 * click. ShopBotSkill reads these lists too and depends on that order.
 */
#include "game/shop/ShopTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TuningRegistry.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/PriceButton.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"

namespace game {

namespace {
using namespace engine;

// Anchors are fractions of the parent. kTop is the middle of its upper edge, so what hangs below
// it has a negative y.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
// Each id needs its own blade_fx picture, here 0 to 9.
constexpr int kEffects = 10;
// Has to match the length of kIcons in PetIcon, whose range check uses it.
constexpr int kPets = 3;
constexpr Vec2 kCell{170, 170};
constexpr Vec2 kSmallButton{194, 92};

// A bar on the kit's level art; returns its fill.
Image* Bar(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size, GameObject** root) {
    GameObject* back = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    ui::AddImage(back, "art/ui/kit/level_back.svg")->raycastTarget = false;
    // Anchored to the back's corners with no offset, the fill covers it whole; fillAmount then
    // decides how much of it is drawn.
    GameObject* fillObject = ui::MakeRect(back, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* fill = ui::AddImage(fillObject, "art/ui/kit/level_fill.svg");
    fill->type = ImageType::Filled;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    // The fill alone is not enough for callers that hide the bar or hang a text on it, so they get
    // its back object here.
    if (root) *root = back;
    return fill;
}

// A frame on the grid cell or the button that is chosen.
Transform* Frame(GameObject* parent, const std::string& name) {
    // Larger than a cell, 190 against 170, so the frame shows around its edge.
    GameObject* frame = ui::MakeRect(parent, name, kCentre, kCentre, {0, 0}, {kCell.x + 20, kCell.y + 20});
    ui::AddImage(frame, "art/shop/frame_selected.svg")->raycastTarget = false;
    frame->SetActive(false);
    return &frame->transform();
}

void BuildSkins(GameObject* page, SystemShop& shop) {
    // The list: five by three skin buttons.
    GameObject* list = ui::MakeFull(page, "SkinList");
    for (int id = 0; id < ShopTuning::kSkinCount; ++id) {
        // Id 7 gives column 2 and row 1, so x is -400 + 400 = 0 and y is -120 - 195 = -315.
        int col = id % 5, row = id / 5;
        GameObject* b = ui::MakeRect(list, "Skin" + std::to_string(id), kTop, kTop,
                                     {-400.0f + 200.0f * col, -120.0f - 195.0f * row}, kCell);
        ui::AddImage(b, "art/ui/kit/icon_frame.svg");
        KitPanel::Bind(ui::AddButton(b), &shop, &SystemShop::OnclickSkinAll, id);
        PanelKit::Picture(b, "Portrait", kCentre, {0, 4}, {146, 146}, ShopTemplate::SkinPortrait(id));
        GameObject* lock = ui::MakeRect(b, "Lock", {1, 0}, {1, 0}, {-26, 26}, {60, 60});
        // Left out of hit testing, so that a press on the lock reaches the skin's button under it.
        ui::AddImage(lock, "art/ui/icon_lock.svg")->raycastTarget = false;
        // These lists grow together, once per skin; skipping one for some id would shift the later
        // entries against the others.
        shop.transBtnAll.push_back(&b->transform());
        shop.lockSkin.push_back(lock);
        shop.spriteSkin.push_back(ShopTemplate::SkinPortrait(id));
        shop.nameSkin.push_back("Skin/Name_" + std::to_string(id));
    }

    // The chosen skin: its portrait on the left, what it does and what it costs on the right.
    GameObject* detail = ui::MakeFull(page, "SkinDetail");
    shop.selected = Frame(detail, "Selected");
    GameObject* back = ui::MakeRect(detail, "PortraitBack", kTop, kTop, {-250, -250}, {400, 400});
    ui::AddImage(back, "art/shop/portrait_back.svg")->raycastTarget = false;
    shop.imgSkin = PanelKit::Picture(back, "Portrait", kCentre, {0, 0}, {330, 330}, "");
    shop.textName = PanelKit::FitText(detail, "Name", kTop, {220, -100}, {480, 80}, "", 64);
    shop.textDes = PanelKit::FitText(detail, "Description", kTop, {220, -190}, {480, 60}, "", 44);
    GameObject* bar = nullptr;
    shop.imgSlide = Bar(detail, "Level", kTop, {220, -270}, {440, 44}, &bar);
    shop.barSlide = bar;

    // The offer, the Max mark and the daily reward button share nearly the same place, at x 220
    // and y -400 or -410. They would overlap if shown together.
    GameObject* offer = ui::MakeRect(detail, "Upgrade", kTop, kTop, {220, -400}, {460, 150});
    shop.textUpgrade = PanelKit::FitText(offer, "Caption", kTop, {0, -20}, {440, 50}, "", 42);
    PriceButton* price =
        PanelKit::Price(offer, "Price", kCentre, {0, -22}, PanelKit::kPriceSize, PriceButton::Currency::Gem);
    KitPanel::Bind(price->button.Get(), &shop, &SystemShop::OnclickUpgradeSkin);
    // The price button is stored apart from the offer around it: the bot checks that buttonUpgrade
    // is visible and then presses the button inside priceUpgradeButton.
    shop.priceUpgradeButton = price;
    shop.textPriceUpgrade = price->textPrice;
    shop.buttonUpgrade = offer;

    GameObject* max = ui::MakeRect(detail, "Max", kTop, kTop, {220, -410}, {260, 100});
    ui::AddImage(max, "art/ui/kit/cap_mark.svg")->raycastTarget = false;
    PanelKit::Label(max, "Text", kCentre, {0, 3}, {200, 60}, "General/Max", 52);
    shop.buttonMAX = max;

    Button* daily = PanelKit::ArtButton(detail, "DailyReward", kTop, {220, -410}, {440, 120},
                                        "art/ui/kit/price_gem.svg", "", PanelKit::kOnButton);
    PanelKit::Picture(&daily->gameObject(), "Gift", {0, 0.5f}, {60, 6}, {84, 84}, "art/daily/gift_box_6.svg");
    PanelKit::Label(&daily->gameObject(), "Text", kCentre, {40, 6}, {300, 66}, "Shop/Daily_Reward", 44,
                    PanelKit::kOnButton);
    KitPanel::Bind(daily, &shop, &SystemShop::OnclickDailyReward);
    shop.buttonDailyReward = &daily->gameObject();

    // ShopBotSkill finds this button by the name "Back"; renamed only here, it would leave the bot
    // stuck in another skin's detail.
    Button* leave = PanelKit::ArtButton(detail, "Back", kTop, {-250, -530}, {300, 110}, "art/ui/kit/price_coin.svg",
                                        "Shop/Back", PanelKit::kOnButton);
    KitPanel::Bind(leave, &shop, &SystemShop::OnclickBack);

    // The order matters: entry 0 is the list and entry 1 the detail, which is how the bot tells
    // whether a skin is open. The page starts on the list.
    shop.systemPickAndUpgrade = {list, detail};
    detail->SetActive(false);
}

void BuildEffects(GameObject* page, SystemShop& shop) {
    PanelKit::Picture(page, "Ads", kTop, {-330, -80}, {90, 90}, "art/ui/icon_ad_video.svg");
    GameObject* points = nullptr;
    shop.imgSlideWatchAds = Bar(page, "Points", kTop, {40, -80}, {560, 56}, &points);
    shop.textCountWatchAds =
        PanelKit::FitText(points, "Count", kCentre, {0, 2}, {300, 44}, "", 40, PanelKit::kOnButton);
    shop.selectedEffect = Frame(page, "Selected");

    for (int id = 0; id < kEffects; ++id) {
        int col = id % 5, row = id / 5;
        // Id 7 is in column 2 and row 1, at (0, -520). Its buttons sit 140 lower, at y -660.
        Vec2 at{-400.0f + 200.0f * col, -240.0f - 280.0f * row};
        GameObject* cell = ui::MakeRect(page, "Effect" + std::to_string(id), kTop, kTop, at, kCell);
        ui::AddImage(cell, "art/ui/kit/icon_frame.svg")->raycastTarget = false;
        PanelKit::Picture(cell, "Ring", kCentre, {0, 2}, {150, 150},
                          "art/effects/blade_fx_" + std::to_string(id) + ".svg");
        shop.transEffectAll.push_back(&cell->transform());

        // One spot for the effect's three buttons, buy, use and unlock, which cover each other
        // when shown together. They are children of the page, not of the cell, so hiding a cell
        // would leave them visible.
        Vec2 below{at.x, at.y - 140};
        PriceButton* buy =
            PanelKit::Price(page, "Buy" + std::to_string(id), kTop, below, kSmallButton, PriceButton::Currency::Gem);
        // All effects share one price, written once here while the panel is built.
        buy->Set(PriceButton::Currency::Gem, shop.priceEffect);
        KitPanel::Bind(buy->button.Get(), &shop, &SystemShop::OnclickBuyEffect, id);
        shop.buttonBuyEffect.push_back(&buy->gameObject());

        Button* use = PanelKit::ArtButton(page, "Use" + std::to_string(id), kTop, below, kSmallButton,
                                          "art/ui/kit/price_coin.svg", "Shop/Use", PanelKit::kOnButton);
        KitPanel::Bind(use, &shop, &SystemShop::OnclickPickEffect, id);
        shop.buttonUseEffect.push_back(&use->gameObject());

        // Paid with advert points, not an advert: the advert's look with the unlock caption.
        Button* unlock = PanelKit::ArtButton(page, "Unlock" + std::to_string(id), kTop, below, kSmallButton,
                                             "art/ui/kit/price_ad.svg", "General/Unlock", PanelKit::kOnButton);
        KitPanel::Bind(unlock, &shop, &SystemShop::OnclickUnlockEffect, id);
        shop.buttonUnlockEffect.push_back(&unlock->gameObject());
    }
}

void BuildPets(GameObject* page, SystemShop& shop) {
    for (int id = 0; id < kPets; ++id) {
        // The lines run downwards from the middle of the page: pets 0, 1 and 2 are at y 250, 50
        // and -150.
        UpgradeLine* line = PanelKit::Line(page, "Pet" + std::to_string(id), {0, 250.0f - 200.0f * id},
                                           ShopTemplate::PetIcon(id), "Pet/Name_" + std::to_string(id));
        line->Offer(false, true);
        // Pets are earned with adverts, so it is the line's video button that gets the click.
        KitPanel::Bind(line->video->button.Get(), &shop, &SystemShop::OnclickWatchAds, id);
        shop.linePet.push_back(line);
        shop.buttonWatchPet.push_back(&line->video->gameObject());
        // The line's level bar and info text are reused here to show the pet's advert progress.
        shop.imgSlideWatchAdsPet.push_back(line->levelFill);
        shop.textCountWatchAdsPet.push_back(line->textInfo);

        GameObject* sold = ui::MakeRect(&line->gameObject(), "Owned", {1, 0.5f}, {1, 0.5f}, {-170, 3}, {260, 100});
        ui::AddImage(sold, "art/ui/kit/cap_mark.svg")->raycastTarget = false;
        PanelKit::Picture(sold, "Tick", {0, 0.5f}, {50, 2}, {64, 64}, "art/ui/icon_check.svg");
        PanelKit::Label(sold, "Text", kCentre, {30, 3}, {170, 56}, "Shop/Owned", 44);
        // Starts hidden; the panel reaches the mark through soldPet.
        sold->SetActive(false);
        shop.soldPet.push_back(sold);
    }
}
}  // namespace

std::string ShopTemplate::SkinPortrait(int idSkin) { return "art/shop/skin_" + std::to_string(idSkin) + ".svg"; }

std::string ShopTemplate::PetIcon(int idPet) {
    static const char* kIcons[] = {"art/items/pet_chick.svg", "art/items/pet_piglet.svg", "art/items/pet_lamb.svg"};
    // An id outside 0 to 2 gives an empty path instead of reading past the table.
    return idPet >= 0 && idPet < kPets ? kIcons[idPet] : "";
}

void ShopTemplate::Build(GameObject& root) {
    auto* shop = root.AddComponent<SystemShop>();
    shop->tuning = Tuning<ShopTuning>();
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kTallY);
    KitPanel::Bind(PanelKit::CloseButton(board), shop, &SystemShop::OnclickClose);

    std::vector<GameObject*> pages;
    for (const char* name : {"Skins", "Effects", "Pets"}) {
        // The anchors span the board, so the size is relative to it: 40 narrower and 200 shorter,
        // and set 80 lower to leave room for the tabs.
        GameObject* page = ui::MakeRect(board, name, {0, 0}, {1, 1}, {0, -80}, {-40, -200});
        pages.push_back(page);
    }
    // Captions and pages are matched by position, and the bot counts on tab 0 being skins and tab
    // 1 effects, so a new order has to be made in all these places.
    TabStrip* tabs = PanelKit::Tabs(board, {-60, -80}, 800, {"Shop/Skins", "Shop/Effects", "Shop/Pets"}, pages);
    // The callback keeps a handle, not the raw pointer, so a tab change that comes after the panel
    // is gone does nothing.
    Handle<SystemShop> h(shop);
    tabs->onTab = [h](int id) {
        if (auto* s = h.Get()) s->OnclickBtnAll(id);
    };
    shop->tabs = tabs;
    BuildSkins(pages[0], *shop);
    BuildEffects(pages[1], *shop);
    BuildPets(pages[2], *shop);
}

}  // namespace game
