#include "game/boost/BoostTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/boost/BoostTuning.h"
#include "game/boost/BoosterSkinDrop.h"
#include "game/boost/SystemBooster.h"
#include "game/boost/SystemSkinBooster.h"
#include "game/boost/TimedBoosts.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/AutoSorting.h"
#include "game/player/PlayerController.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/PanelKit.h"
#include "game/ui/kit/PriceButton.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kShade{0.08f, 0.12f, 0.06f, 0.45f};
// Boxes lie among the crops and under the farmer.
// A box stands on the field among the crops and the farmer, drawn by where it stands.
constexpr const char* kBoxLayer = AutoSorting::kLayer;
constexpr int kBoxOrder = AutoSorting::kOrder;
constexpr float kBoxSize = 1.0f;

const char* const kBoxArt[] = {"art/items/booster_storage.svg", "art/items/booster_blade_power.svg",
                               "art/items/booster_speed.svg"};
const char* const kBadgeArt[] = {"art/boosts/badge_storage.svg", "art/boosts/badge_blade.svg",
                                 "art/boosts/badge_speed.svg", "art/boosts/badge_coin.svg",
                                 "art/boosts/badge_skin.svg"};
const char* const kSkinIcon[] = {"art/boosts/skin_7.svg", "art/boosts/skin_9.svg"};

// What the farmer wears while each slot runs: art, size (units), place over the feet, and whether
// it draws behind him.
struct Look {
    const char* art;
    Vec2 size;
    Vec3 at;
    bool behind;
};
const Look kLooks[] = {
    {"art/boosts/aura_storage.svg", {2.0f, 1.2f}, {0, 0.9f, 0}, false},
    {"art/boosts/aura_blade.svg", {2.2f, 1.1f}, {0, 0.05f, 0}, true},
    {"art/boosts/aura_speed.svg", {2.4f, 0.7f}, {0, 0.35f, 0}, false},
    {"art/boosts/aura_coin.svg", {1.5f, 0.6f}, {0, 2.35f, 0}, false},
    {"art/boosts/aura_skin.svg", {2.0f, 0.9f}, {0, 1.4f, 0}, false},
};
constexpr int kBadgeCanvasOrder = PopupTemplates::kSortingOrder;
// The farmer's blades draw at this order of the "Characters" layer, over everything on the field
// (see the player's template); his figure stands on the field, sorted by its feet.
constexpr int kFigureOrder = 5;

GameObject* Child(GameObject& parent, const std::string& name, Vec3 local = {}) {
    GameObject* o = parent.engine().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

void BuildBox(GameObject& root, int id, bool skin) {
    root.SetTag(skin ? "BoosterSkin" : "Booster");
    auto* box = root.AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({kBoxSize * 0.9f, kBoxSize * 0.9f});
    box->SetOffset({0, kBoxSize * 0.45f});
    box->SetEnabled(false);
    GameObject* look = Child(root, "Look");
    auto* sprite = look->AddComponent<SpriteRenderer>();
    sprite->sprite = {
        skin ? "art/items/booster_skin.svg" : BoostTemplates::BoxArt(id), {kBoxSize, kBoxSize}, {0.5f, 0}};
    sprite->sortingLayer = kBoxLayer;
    sprite->sortingOrder = kBoxOrder;
    look->AddComponent<AutoSorting>();
    if (skin) {
        // Whose skin the box lends, over its lid.
        GameObject* icon = Child(*look, "Skin", {0, kBoxSize * 1.15f, 0});
        auto* face = icon->AddComponent<SpriteRenderer>();
        face->sprite = {BoostTemplates::SkinIcon(id), {0.6f, 0.6f}, {0.5f, 0.5f}};
        face->sortingLayer = kBoxLayer;
        face->sortingOrder = kBoxOrder;
    }
    BoosterDrop* drop = skin ? root.AddComponent<BoosterSkinDrop>() : root.AddComponent<BoosterDrop>();
    drop->id = id;
    drop->trans = &look->transform();
}

Image* Icon(GameObject* parent, const std::string& art, Vec2 pos, Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    GameObject* o = ui::MakeRect(parent, "Icon", anchor, anchor, pos, size);
    auto* img = ui::AddImage(o, art);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// The offer's board: what is offered on the left, what it does beside it, the answers in a row
// under the text (clear of the banner's strip), and the close button.
constexpr Vec2 kPicture{-360, 120};
constexpr Vec2 kTextAt{110, 125};
constexpr Vec2 kTextSize{600, 170};
constexpr float kAnswerY = -40;
constexpr Vec2 kAnswerSize{300, 110};
struct Frame {
    GameObject* board;
    Image* picture;
    Text* text;
};
template <class Panel>
Frame BuildFrame(GameObject& root, Panel* panel) {
    GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kShortY);
    Image* picture = Icon(board, "", kPicture, {220, 220});
    Text* text = PanelKit::FitText(board, "Text", {0.5f, 0.5f}, kTextAt, kTextSize, "", 56);
    text->wrap = true;
    KitPanel::Bind(PanelKit::CloseButton(board), static_cast<BoosterOffer*>(panel), &BoosterOffer::OnclickClose);
    return {board, picture, text};
}

// A badge of the screen: its round icon and the countdown beside it.
struct Badge {
    GameObject* root;
    Image* icon;
    Text* time;
};
Badge BuildBadge(GameObject* parent, int slot) {
    GameObject* root = ui::MakeRect(parent, "Boost" + std::to_string(slot), {0, 0.7f}, {0, 0.7f}, {}, {250, 100});
    ui::AddImage(root, "", kShade)->raycastTarget = false;
    Image* icon = Icon(root, BoostTemplates::BadgeArt(slot), {50, 0}, {112, 112}, {0, 0.5f});
    Text* time = PanelKit::FitText(root, "Time", {0, 0.5f}, {176, 0}, {140, 80}, "00:00", 50, kWhite);
    root->SetActive(false);
    return {root, icon, time};
}
}  // namespace

std::string BoostTemplates::BoxPath(int id) { return "Booster/Box_" + std::to_string(id); }
std::string BoostTemplates::SkinBoxPath(int id) { return "Booster/SkinBox_" + std::to_string(id); }
std::string BoostTemplates::BoxArt(int id) { return id >= 0 && id < kBoxes ? kBoxArt[id] : ""; }
std::string BoostTemplates::BadgeArt(int slot) {
    return slot >= 0 && slot < TimedBoosts::kSlots ? kBadgeArt[slot] : "";
}
std::string BoostTemplates::SkinIcon(int pos) { return pos >= 0 && pos < kSkinBoxes ? kSkinIcon[pos] : ""; }

void BoostTemplates::Register(Engine& engine) {
    for (int id = 0; id < kBoxes; ++id)
        engine.templates().Register(BoxPath(id), [id](GameObject& root) { BuildBox(root, id, false); });
    for (int id = 0; id < kSkinBoxes; ++id)
        engine.templates().Register(SkinBoxPath(id), [id](GameObject& root) { BuildBox(root, id, true); });
}

void BoostTemplates::BuildSystemBooster(GameObject& root) {
    auto* panel = root.AddComponent<SystemBooster>();
    Frame f = BuildFrame(root, panel);
    panel->imageBooster = f.picture;
    panel->textBooster = f.text;
    for (int id = 0; id < kBoxes; ++id) panel->spriteBooster.push_back(BoxArt(id));
    panel->tuning = Tuning<BoostTuning>();

    // The paid use: a video, or gems.
    GameObject* paid = ui::MakeRect(f.board, "Paid", {0.5f, 0.5f}, {0.5f, 0.5f}, {kTextAt.x, kAnswerY}, {700, 120});
    PriceButton* video =
        PanelKit::Price(paid, "WatchVideo", {0.5f, 0.5f}, {-170, 0}, kAnswerSize, PriceButton::Currency::Advert);
    KitPanel::Bind(video->button.Get(), panel, &SystemBooster::OnclickWatchVideo);
    PriceButton* gem = PanelKit::Price(paid, "UseGem", {0.5f, 0.5f}, {170, 0}, kAnswerSize, PriceButton::Currency::Gem);
    KitPanel::Bind(gem->button.Get(), panel, &SystemBooster::OnclickUseGem);
    panel->buttonGem = gem;
    panel->textPriceGem = gem->textPrice;

    // The free first use.
    GameObject* free = ui::MakeRect(f.board, "Free", {0.5f, 0.5f}, {0.5f, 0.5f}, {kTextAt.x, kAnswerY}, {700, 120});
    Button* use = PanelKit::ArtButton(free, "Use", {0.5f, 0.5f}, {0, 0}, {360, 110}, "art/ui/kit/price_ad.svg",
                                      "General/Free", PanelKit::kOnButton);
    KitPanel::Bind(use, panel, &SystemBooster::OnclickUse);
    panel->buttonAll = {paid, free};
}

void BoostTemplates::BuildSystemSkinBooster(GameObject& root) {
    auto* panel = root.AddComponent<SystemSkinBooster>();
    Frame f = BuildFrame(root, panel);
    panel->imageSkin = f.picture;
    panel->textSkin = f.text;
    for (int pos = 0; pos < kSkinBoxes; ++pos) panel->spriteSkin.push_back(SkinIcon(pos));
    PriceButton* video = PanelKit::Price(f.board, "WatchVideo", {0.5f, 0.5f}, {kTextAt.x, kAnswerY}, {360, 110},
                                         PriceButton::Currency::Advert);
    KitPanel::Bind(video->button.Get(), panel, &SystemSkinBooster::OnclickWatchVideo);
}

void BoostTemplates::Wire(GameplayContext& context) {
    auto* screen = dynamic_cast<UIGameplay*>(context.screen.Get());
    if (!screen) return;
    // The slots go on the screen's object, and the screen runs them from its own start and frame.
    TimedBoosts* slots = TimedBoosts::Of(*screen);
    if (!slots) {
        slots = screen->gameObject().AddComponent<TimedBoosts>(*screen);
        screen->AddPart(*slots);
    }
    TimedBoosts& boosts = *slots;
    boosts.tuning = Tuning<BoostTuning>();
    boosts.boosterDrop.clear();
    for (int id = 0; id < kBoxes; ++id) boosts.boosterDrop.push_back(BoxPath(id));
    boosts.skinBoosterDrop.clear();
    for (int id = 0; id < kSkinBoxes; ++id) boosts.skinBoosterDrop.push_back(SkinBoxPath(id));
    boosts.spriteSkin.clear();
    for (int pos = 0; pos < kSkinBoxes; ++pos) boosts.spriteSkin.push_back(SkinIcon(pos));

    // The badges stack down the left edge under the coin-boost button, in the order they started.
    // They have a canvas of their own under the screen's, so open panels and their backdrop cover
    // them.
    GameObject* column = ui::MakeCanvas(nullptr, "Boosts", kBadgeCanvasOrder);
    boosts.bgBooster.clear();
    boosts.textTimeBooster.clear();
    boosts.badgePlaces.clear();
    for (int slot = 0; slot < TimedBoosts::kSlots; ++slot) {
        Badge b = BuildBadge(column, slot);
        boosts.bgBooster.push_back(b.root);
        boosts.textTimeBooster.push_back(b.time);
        boosts.badgePlaces.push_back({140, -320.0f - 118.0f * slot});
        if (slot == TimedBoosts::kSkin) boosts.imgSkin = b.icon;
    }

    boosts.effBooster.clear();
    auto* player = context.player.Get();
    if (!player) return;
    for (int slot = 0; slot < TimedBoosts::kSlots; ++slot) {
        const Look& l = kLooks[slot];
        GameObject* eff = Child(player->gameObject(), "Boost" + std::to_string(slot), l.at);
        auto* s = eff->AddComponent<SpriteRenderer>();
        s->sprite = {l.art, l.size, {0.5f, 0.5f}};
        // An aura behind the farmer lies on the ground under him; the others float over him.
        s->sortingLayer = l.behind ? AutoSorting::kLayer : "Characters";
        s->sortingOrder = l.behind ? AutoSorting::kOrder - 1 : kFigureOrder + 3;
        // A slow pulse, so it reads as something alive rather than a sticker.
        Tweens::Scale(eff->transform(), 1.08f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        eff->SetActive(false);
        boosts.effBooster.push_back(eff);
    }
}

}  // namespace game
