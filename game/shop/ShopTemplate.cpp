#include "game/shop/ShopTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/shop/ShopTuning.h"
#include "game/shop/SystemShop.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kInk{0.29f, 0.16f, 0.09f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr int kEffects = 10;
constexpr int kPets = 3;

Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& sprite,
               Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    auto* img = ui::AddImage(o, sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color = kInk,
            Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    auto* t = ui::AddText(o, "", fontSize, color);
    t->raycastTarget = false;
    return t;
}

Text* Fixed(Text* t, const char* term) {
    t->gameObject().AddComponent<LocalizedText>()->term = term;
    return t;
}

// A coloured button with an optional icon on its left and a caption.
Button* Pill(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& back,
             const std::string& icon, Text** caption = nullptr, float fontSize = 44) {
    GameObject* b = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    ui::AddImage(b, back);
    auto* button = ui::AddButton(b);
    float left = 0;
    if (!icon.empty()) {
        float s = size.y * 0.62f;
        Picture(b, "Icon", {size.y * 0.5f, 0}, {s, s}, icon, {0, 0.5f});
        left = size.y * 0.75f;
    }
    GameObject* label = ui::MakeRect(b, "Caption", {0, 0}, {1, 1}, {left / 2, 2}, {-left - 20, -10});
    auto* t = ui::AddText(label, "", fontSize, kWhite);
    t->raycastTarget = false;
    if (caption) *caption = t;
    return button;
}

// A level or progress bar: its back and the fill the code sets.
Image* Bar(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, GameObject** root = nullptr) {
    GameObject* back = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    ui::AddImage(back, "art/ui/progress_back.svg")->raycastTarget = false;
    GameObject* fillObject = ui::MakeRect(back, "Fill", {0, 0}, {1, 1}, {0, 0}, {-12, -12});
    auto* fill = ui::AddImage(fillObject, "art/ui/progress_fill.svg");
    fill->type = ImageType::Filled;
    fill->raycastTarget = false;
    if (root) *root = back;
    return fill;
}

template <class F>
void Bind(Button* b, Handle<SystemShop> shop, F f) {
    b->onClick = [shop, f] {
        if (auto* s = shop.Get()) f(*s);
    };
}

void BuildSkins(GameObject* tab, SystemShop& shop) {
    Handle<SystemShop> h(&shop);
    // The list: five by three skin buttons.
    GameObject* list = ui::MakeFull(tab, "SkinList");
    for (int id = 0; id < ShopTuning::kSkinCount; ++id) {
        int col = id % 5, row = id / 5;
        GameObject* b = ui::MakeRect(list, "Skin" + std::to_string(id), {0.5f, 1}, {0.5f, 1},
                                     {-400.0f + 200.0f * col, -110.0f - 200.0f * row}, {180, 180});
        ui::AddImage(b, "art/ui/icon_bg_blue.svg");
        Bind(ui::AddButton(b), h, [id](SystemShop& s) { s.OnclickSkinAll(id); });
        Picture(b, "Portrait", {0, 4}, {150, 150}, ShopTemplate::SkinPortrait(id));
        GameObject* lock = ui::MakeRect(b, "Lock", {1, 0}, {1, 0}, {-30, 30}, {64, 64});
        ui::AddImage(lock, "art/ui/icon_lock.svg")->raycastTarget = false;
        shop.transBtnAll.push_back(&b->transform());
        shop.lockSkin.push_back(lock);
    }

    // The detail of the chosen skin.
    GameObject* detail = ui::MakeFull(tab, "SkinDetail");
    GameObject* frame = ui::MakeRect(detail, "Selected", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {196, 196});
    ui::AddImage(frame, "art/shop/frame_selected.svg")->raycastTarget = false;
    shop.selected = &frame->transform();
    frame->SetActive(false);
    GameObject* portraitBack = ui::MakeRect(detail, "PortraitBack", {0.5f, 1}, {0.5f, 1}, {-270, -250}, {400, 400});
    ui::AddImage(portraitBack, "art/shop/portrait_back.svg")->raycastTarget = false;
    shop.imgSkin = Picture(portraitBack, "Portrait", {0, 0}, {340, 340}, "");
    shop.textName = Label(detail, "Name", {200, -110}, {560, 90}, 62, kInk, {0.5f, 1});
    shop.textDes = Label(detail, "Description", {200, -210}, {560, 90}, 44, kInk, {0.5f, 1});
    GameObject* bar = nullptr;
    shop.imgSlide = Bar(detail, "Level", {200, 0}, {480, 48}, &bar);
    if (auto* r = bar->GetComponent<RectTransform>()) {
        r->anchorMin = r->anchorMax = {0.5f, 1};
        r->anchoredPosition = {200, -300};
    }
    shop.barSlide = bar;

    Text* caption = nullptr;
    Button* upgrade = Pill(detail, "Upgrade", {200, -420}, {480, 130}, "art/ui/button_green.svg", "", &caption);
    if (auto* r = upgrade->GetComponent<RectTransform>()) r->anchorMin = r->anchorMax = {0.5f, 1};
    Bind(upgrade, h, [](SystemShop& s) { s.OnclickUpgradeSkin(); });
    if (auto* r = caption->GetComponent<RectTransform>()) {
        r->anchorMin = {0, 0.5f};
        r->anchorMax = {0.6f, 1};
        r->sizeDelta = {-20, -4};
        r->anchoredPosition = {0, -4};
    }
    shop.textUpgrade = caption;
    GameObject* price = ui::MakeRect(&upgrade->gameObject(), "Price", {0, 0}, {1, 0.5f}, {30, 8}, {-60, 0});
    auto* priceText = ui::AddText(price, "", 44, kWhite);
    priceText->raycastTarget = false;
    shop.textPriceUpgrade = priceText;
    Picture(&upgrade->gameObject(), "Gem", {-60, 0}, {70, 70}, "art/ui/icon_gem.svg", {1, 0.5f});
    shop.buttonUpgrade = &upgrade->gameObject();

    GameObject* max = ui::MakeRect(detail, "Max", {0.5f, 1}, {0.5f, 1}, {200, -420}, {480, 130});
    ui::AddImage(max, "art/ui/button_grey.svg")->raycastTarget = false;
    Fixed(Label(max, "Caption", {0, 2}, {440, 110}, 56, kWhite), "General/Max");
    shop.buttonMAX = max;

    Text* dailyCaption = nullptr;
    Button* daily = Pill(detail, "DailyReward", {200, -420}, {480, 130}, "art/ui/button_yellow.svg",
                         "art/daily/gift_box_6.svg", &dailyCaption, 40);
    if (auto* r = daily->GetComponent<RectTransform>()) r->anchorMin = r->anchorMax = {0.5f, 1};
    Fixed(dailyCaption, "Shop/Daily_Reward");
    Bind(daily, h, [](SystemShop& s) { s.OnclickDailyReward(); });
    shop.buttonDailyReward = &daily->gameObject();

    Text* backCaption = nullptr;
    Button* back = Pill(detail, "Back", {-270, -530}, {300, 110}, "art/ui/button_blue.svg", "", &backCaption);
    if (auto* r = back->GetComponent<RectTransform>()) r->anchorMin = r->anchorMax = {0.5f, 1};
    Fixed(backCaption, "Shop/Back");
    Bind(back, h, [](SystemShop& s) { s.OnclickBack(); });

    shop.systemPickAndUpgrade = {list, detail};
    detail->SetActive(false);
    for (int id = 0; id < ShopTuning::kSkinCount; ++id) {
        shop.spriteSkin.push_back(ShopTemplate::SkinPortrait(id));
        shop.nameSkin.push_back("Skin/Name_" + std::to_string(id));
    }
}

void BuildEffects(GameObject* tab, SystemShop& shop) {
    Handle<SystemShop> h(&shop);
    Picture(tab, "Ads", {-300, -80}, {80, 80}, "art/ui/icon_ad_video.svg", {0.5f, 1});
    GameObject* points = nullptr;
    shop.imgSlideWatchAds = Bar(tab, "Points", {40, 0}, {520, 52}, &points);
    if (auto* r = points->GetComponent<RectTransform>()) {
        r->anchorMin = r->anchorMax = {0.5f, 1};
        r->anchoredPosition = {40, -80};
    }
    shop.textCountWatchAds = Label(tab, "Count", {40, -80}, {500, 60}, 40, kWhite, {0.5f, 1});

    GameObject* frame = ui::MakeRect(tab, "Selected", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {196, 196});
    ui::AddImage(frame, "art/shop/frame_selected.svg")->raycastTarget = false;
    shop.selectedEffect = &frame->transform();
    frame->SetActive(false);

    for (int id = 0; id < kEffects; ++id) {
        int col = id % 5, row = id / 5;
        Vec2 at{-400.0f + 200.0f * col, -250.0f - 290.0f * row};
        GameObject* cell = ui::MakeRect(tab, "Effect" + std::to_string(id), {0.5f, 1}, {0.5f, 1}, at, {180, 180});
        ui::AddImage(cell, "art/ui/icon_bg_purple.svg")->raycastTarget = false;
        Picture(cell, "Ring", {0, 0}, {160, 160}, "art/effects/blade_fx_" + std::to_string(id) + ".svg");
        shop.transEffectAll.push_back(&cell->transform());

        Vec2 below{at.x, at.y - 150};
        auto place = [&](Button* b) {
            if (auto* r = b->GetComponent<RectTransform>()) r->anchorMin = r->anchorMax = {0.5f, 1};
            return &b->gameObject();
        };
        Text* buyText = nullptr;
        Button* buy = Pill(tab, "Buy" + std::to_string(id), below, {180, 80}, "art/ui/button_green.svg",
                           "art/ui/icon_gem.svg", &buyText, 36);
        buyText->text = std::to_string(shop.priceEffect);
        Bind(buy, h, [id](SystemShop& s) { s.OnclickBuyEffect(id); });
        shop.buttonBuyEffect.push_back(place(buy));

        Text* useText = nullptr;
        Button* use =
            Pill(tab, "Use" + std::to_string(id), below, {180, 80}, "art/ui/button_blue.svg", "", &useText, 36);
        Fixed(useText, "Shop/Use");
        Bind(use, h, [id](SystemShop& s) { s.OnclickPickEffect(id); });
        shop.buttonUseEffect.push_back(place(use));

        Text* unlockText = nullptr;
        Button* unlock = Pill(tab, "Unlock" + std::to_string(id), below, {180, 80}, "art/ui/button_yellow.svg",
                              "art/ui/icon_ad_video.svg", &unlockText, 32);
        Fixed(unlockText, "General/Unlock");
        Bind(unlock, h, [id](SystemShop& s) { s.OnclickUnlockEffect(id); });
        shop.buttonUnlockEffect.push_back(place(unlock));
    }
}

void BuildPets(GameObject* tab, SystemShop& shop) {
    Handle<SystemShop> h(&shop);
    for (int id = 0; id < kPets; ++id) {
        GameObject* row =
            ui::MakeRect(tab, "Pet" + std::to_string(id), {0.5f, 1}, {0.5f, 1}, {0, -150.0f - 220.0f * id}, {960, 200});
        ui::AddImage(row, "art/ui/panel.svg")->raycastTarget = false;
        Picture(row, "Icon", {110, 0}, {160, 160}, ShopTemplate::PetIcon(id), {0, 0.5f});
        Fixed(Label(row, "Name", {-90, 45}, {360, 70}, 50), ("Pet/Name_" + std::to_string(id)).c_str());
        GameObject* bar = nullptr;
        shop.imgSlideWatchAdsPet.push_back(Bar(row, "Progress", {-90, -35}, {360, 52}, &bar));
        shop.textCountWatchAdsPet.push_back(Label(bar, "Count", {0, 0}, {340, 52}, 36, kWhite));

        Text* watchText = nullptr;
        Button* watch = Pill(row, "Watch", {290, 0}, {280, 120}, "art/ui/button_yellow.svg", "art/ui/icon_ad_video.svg",
                             &watchText, 40);
        Fixed(watchText, "Shop/Watch");
        Bind(watch, h, [id](SystemShop& s) { s.OnclickWatchAds(id); });
        shop.buttonWatchPet.push_back(&watch->gameObject());

        GameObject* sold = ui::MakeRect(row, "Owned", {0.5f, 0.5f}, {0.5f, 0.5f}, {290, 0}, {280, 120});
        Picture(sold, "Tick", {-90, 0}, {90, 90}, "art/ui/icon_check.svg");
        Fixed(Label(sold, "Caption", {40, 0}, {190, 100}, 44), "Shop/Owned");
        shop.soldPet.push_back(sold);
        sold->SetActive(false);
    }
}
}  // namespace

std::string ShopTemplate::SkinPortrait(int idSkin) { return "art/shop/skin_" + std::to_string(idSkin) + ".svg"; }

std::string ShopTemplate::PetIcon(int idPet) {
    static const char* kIcons[] = {"art/items/pet_chick.svg", "art/items/pet_piglet.svg", "art/items/pet_lamb.svg"};
    return idPet >= 0 && idPet < kPets ? kIcons[idPet] : "";
}

void ShopTemplate::Build(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->sizeDelta = {1080, 1000};
    ui::AddImage(&root, "art/ui/panel.svg");
    auto* shop = root.AddComponent<SystemShop>();
    shop->Apply(ShopTuning::Load());
    shop->rectTrans = rect;
    Handle<SystemShop> h(shop);

    static const char* kTabs[] = {"Shop/Skins", "Shop/Effects", "Shop/Pets"};
    for (int i = 0; i < 3; ++i) {
        GameObject* tab = ui::MakeRect(&root, std::string("Tab") + (kTabs[i] + 5), {0.5f, 1}, {0.5f, 1},
                                       {-250.0f + 250.0f * i, -70}, {240, 110});
        ui::AddImage(tab, "art/ui/tab_active.svg");
        auto* button = ui::AddButton(tab);
        // The chosen tab is marked by its colour alone.
        button->disabledColor = kWhite;
        Bind(button, h, [i](SystemShop& s) { s.OnclickBtnAll(i); });
        Fixed(Label(tab, "Caption", {0, 0}, {220, 90}, 42, kWhite), kTabs[i]);
        shop->buttonAll.push_back(button);

        GameObject* content =
            ui::MakeRect(&root, std::string("Content") + (kTabs[i] + 5), {0, 0}, {1, 1}, {0, -70}, {-40, -180});
        shop->systemAll.push_back(content);
    }
    BuildSkins(shop->systemAll[0].Get(), *shop);
    BuildEffects(shop->systemAll[1].Get(), *shop);
    BuildPets(shop->systemAll[2].Get(), *shop);

    GameObject* close = ui::MakeRect(&root, "Close", {1, 1}, {1, 1}, {-70, -70}, {110, 110});
    ui::AddImage(close, "art/ui/icon_bg_red.svg");
    Bind(ui::AddButton(close), h, [](SystemShop& s) { s.OnclickClose(); });
    Picture(close, "Icon", {0, 0}, {64, 64}, "art/ui/icon_close.svg");
}

}  // namespace game
