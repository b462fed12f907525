/*
 * Assembles the two delivery farmers out of child objects and hands the pieces to their
 * components. The root carries the tag, the trigger box, the ground marker and the farmer
 * component, while the skeleton sits on a child named "Figure". Whatever must walk along, such as
 * the quest farmer's sign, hangs under that figure; whatever must stay at the spot hangs under the
 * root. BuildSign runs last because it needs both the figure and the finished FarmerQuest, whose
 * handle lists it fills.
 */
#include "game/economy/FarmerTemplate.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/FarmerShop.h"
#include "game/economy/QuestStageTemplate.h"
#include "game/harvest/AutoSorting.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

// The farmers stand among the player, the crops and the trees, sorted by their feet; the placard
// floats over all of them.
constexpr const char* kSignLayer = "Characters";
// Icons and ticks use this order and the board one less, so the board lies behind them.
constexpr int kSignOrder = 3;
// Over the field patches and paths, under everything standing.
constexpr const char* kMarkerLayer = "Background";
constexpr int kMarkerOrder = 6;
constexpr Vec2 kMarkerSize{1.5f, 0.6f};
constexpr float kMarkerAlpha = 0.85f;
// The quest farmer holds a small placard over his head, so it walks with him.
constexpr Vec3 kSignAt{0, 2.9f, 0};
constexpr Vec2 kSignSize{2.5f, 2.5f};
// The stage label and three rows, each well inside the placard's rim, in letters a phone reads
// from arm's length (the boxes leave room for Thai's taller lines).
constexpr float kStageY = 0.72f;
// With a step of 0.5 the three rows sit at 0.22, -0.28 and -0.78, inside the placard's half height
// of 1.25. Another row would land at -1.28, past the rim.
constexpr float kFirstRowY = 0.22f;
constexpr float kRowStep = 0.5f;
constexpr float kSignTextSize = 32;
// One below the quest board's own texts, which use kSortingOrder - 2, and three below the popups.
constexpr int kSignCanvasOrder = PopupTemplates::kSortingOrder - 3;
constexpr Color kInk{0.25f, 0.16f, 0.08f, 1};

GameObject* Child(GameObject& parent, const std::string& name, Vec3 local = {}) {
    GameObject* o = parent.engine().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

// The box is a trigger, so it reports the player's contact without blocking the way.
void Area(GameObject& root, const char* tag, Vec2 size) {
    root.SetTag(tag);
    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
}

// Layer and order come from AutoSorting and the component is added beside the skeleton, so the
// figure sorts with the others that stand on the map.
SkeletonAnimation* Figure(GameObject& root, const char* skeleton) {
    auto* figure = Child(root, "Figure")->AddComponent<SkeletonAnimation>();
    figure->skeletonPath = skeleton;
    figure->initialAnimation = "Idle";
    figure->sortingLayer = AutoSorting::kLayer;
    figure->sortingOrder = AutoSorting::kOrder;
    figure->gameObject().AddComponent<AutoSorting>();
    return figure;
}

// Nests a text in a content rectangle on its own canvas and gives that rectangle to WorldCanvas.
// The position is in the parent's units, while the size is in the canvas's, such as 200 by 50. The
// text starts empty and is filled by the farmer's Settext.
Text* FloatingText(GameObject& parent, const std::string& name, Vec3 local, Vec2 size, float fontSize) {
    GameObject* canvas = ui::MakeCanvas(&parent, name, kSignCanvasOrder);
    canvas->transform().SetLocalPosition(local);
    auto* place = canvas->AddComponent<WorldCanvas>();
    GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, size);
    place->content = content->GetComponent<RectTransform>();
    Text* text = ui::AddText(ui::MakeFull(content, "Text"), "", fontSize, kInk);
    // A long count such as "120 / 150" stays on one line and is fitted to the box, with the
    // readable size as the floor.
    text->bestFit = true;
    text->wrap = false;
    text->minFontSize = PanelKit::kReadableSize;
    return text;
}

SpriteRenderer* SignSprite(GameObject& parent, const std::string& name, Vec3 local, const std::string& art, Vec2 size,
                           int order) {
    auto* s = Child(parent, name, local)->AddComponent<SpriteRenderer>();
    s->sprite = {art, size};
    s->sortingLayer = kSignLayer;
    s->sortingOrder = order;
    return s;
}

// The stage label and the quest rows (icon, "delivered / required", tick) on the placard.
void BuildSign(GameObject& figure, FarmerQuest& farmer) {
    // Parented to the figure, not the root, so the sign moves with the walk.
    GameObject* sign = Child(figure, "Sign", kSignAt);
    SignSprite(*sign, "Board", {}, "art/ui/panel.svg", kSignSize, kSignOrder - 1);
    farmer.textStage = FloatingText(*sign, "TextStage", {0, kStageY, 0}, {200, 50}, kSignTextSize);
    // The icon, text and tick lists grow together, so index i means the same quest row in all
    // three and in Settext.
    for (int i = 0; i < QuestStageTemplate::kRows; ++i) {
        GameObject* row =
            Child(*sign, "Row" + std::to_string(i), {0, kFirstRowY - kRowStep * static_cast<float>(i), 0});
        // The art is empty until Settext sets the row's picture; it replaces the image alone, so
        // this 0.42 size stays in force.
        farmer.spriteQuest.emplace_back(SignSprite(*row, "Icon", {-0.76f, 0, 0}, "", {0.42f, 0.42f}, kSignOrder));
        farmer.textQuest.emplace_back(FloatingText(*row, "TextQuest", {0.1f, 0, 0}, {120, 50}, kSignTextSize));
        SpriteRenderer* tick =
            SignSprite(*row, "Check", {0.92f, 0, 0}, "art/ui/icon_check.svg", {0.32f, 0.32f}, kSignOrder);
        // Hidden until Settext finds the row's required amount delivered.
        tick->gameObject().SetActive(false);
        farmer.checkQuest.emplace_back(&tick->gameObject());
    }
}

// A child of the root, so it stays on the ground at the farmer's spot while the figure walks.
GameObject* Marker(GameObject& root, const char* name, const std::string& art) {
    GameObject* marker = Child(root, name, {0, -0.05f, 0});
    auto* s = marker->AddComponent<SpriteRenderer>();
    s->sprite = {art, kMarkerSize};
    s->color = {1, 1, 1, kMarkerAlpha};
    s->sortingLayer = kMarkerLayer;
    s->sortingOrder = kMarkerOrder;
    return marker;
}
}  // namespace

FarmerShop* FarmerTemplate::BuildShop(GameObject& root, Vec2 area) {
    Area(root, kShopTag, area);
    SkeletonAnimation* figure = Figure(root, kShopSkeleton);
    GameObject* marker = Marker(root, "PointShop", "art/ui/icon_bg_green.svg");
    auto* farmer = root.AddComponent<FarmerShop>();
    farmer->skeletonFarmer = figure;
    // This is the object FarmerShop::Marker hands to the shared walk code.
    farmer->pointShop = marker;
    return farmer;
}

FarmerQuest* FarmerTemplate::BuildQuest(GameObject& root, Vec2 area) {
    Area(root, kQuestTag, area);
    SkeletonAnimation* figure = Figure(root, kQuestSkeleton);
    GameObject* marker = Marker(root, "PointQuest", "art/ui/icon_bg_yellow.svg");
    auto* farmer = root.AddComponent<FarmerQuest>();
    farmer->skeletonFarmer = figure;
    farmer->pointQuest = marker;
    BuildSign(figure->gameObject(), *farmer);
    return farmer;
}

}  // namespace game
