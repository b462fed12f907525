/*
 * Builds the player in code: Build puts colliders, figure, blade ring, joystick control, bars and
 * arrow on a root object, wires their references and returns the main ones as PlayerParts.
 * BuildCamera and BindJoystick take those parts, so they come after Build. Register supplies the
 * effect templates that the ring and the joystick control know only by name, so the names on both
 * sides must match. The order in which components are added matters, because it decides which one
 * starts first.
 */
#include "game/player/PlayerTemplate.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/harvest/AutoSorting.h"
#include "game/harvest/BladeController.h"
#include "game/harvest/BladeFlickerController.h"
#include "game/player/ArrowDirection.h"
#include "game/player/CameraFollow.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/ui/ImageFlicker.h"
#include "game/ui/WorldCanvas.h"

namespace game {

namespace {
using namespace engine;

// The blades and the arrow draw over everything; the figure stands among the crops and trees, sorted
// by its feet, and the ring effects lie on the ground under all that stands.
constexpr const char* kPlayerLayer = "Characters";
constexpr const char* kEffectLayer = AutoSorting::kLayer;
// Shares the figures' layer and sits one order lower, so the rings pass under them whatever
// AutoSorting::kOrder is set to.
constexpr int kOrderEffect = AutoSorting::kOrder - 1;
constexpr int kOrderBlade = 6;
constexpr int kOrderArrow = 7;
// Under the floating popups, which sit at PopupTemplates::kSortingOrder.
constexpr int kBarCanvasOrder = PopupTemplates::kSortingOrder - 1;
// The ring effects are drawn for a ring radius of 1.2 on a 3-unit square.
constexpr float kEffectSize = 3;
// The blade art's grip sits 6 px above the bottom of its 120 px.
constexpr float kBladeGrip = 6.0f / 120.0f;
constexpr Color kInfinityTint{0.32f, 0.92f, 0.85f, 1};
constexpr Color kSkillTint{1.0f, 0.82f, 0.23f, 1};
constexpr Color kBarText{1, 1, 1, 1};
constexpr Color kBarRim{0.16f, 0.10f, 0.04f, 1};
constexpr float kBarTextSize = 34;

GameObject* Child(GameObject& parent, const std::string& name, Vec3 local = {}) {
    GameObject* o = parent.engine().CreateObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return o;
}

// Centres the pivot. A caller that needs another one replaces the whole sprite afterwards, as the
// blades do.
SpriteRenderer* AddSprite(GameObject& o, const std::string& image, Vec2 size, int order,
                          const char* layer = kPlayerLayer) {
    auto* s = o.AddComponent<SpriteRenderer>();
    s->sprite = {image, size, {0.5f, 0.5f}};
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
}

// A bar floating over the farmer: a back, and a fill on top that grows from the left.
struct Bar {
    // Carries the position over the farmer, and is the object to switch off when the whole bar
    // should hide.
    GameObject* canvas;
    GameObject* content;
    Image* fill;
};
// The canvas takes the place over the player, while content has the bar's size and is what
// WorldCanvas gets to work on. The fill starts at 0, so a bar looks empty until its owner sets
// fillAmount.
Bar MakeBar(GameObject& root, const std::string& name, Vec3 local, Vec2 size, Color fillColor) {
    GameObject* canvas = ui::MakeCanvas(&root, name, kBarCanvasOrder);
    canvas->transform().SetLocalPosition(local);
    auto* place = canvas->AddComponent<WorldCanvas>();
    GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, size);
    place->content = content->GetComponent<RectTransform>();
    ui::AddImage(ui::MakeFull(content, "Back"), "art/ui/storage_bar_back.svg");
    Image* fill = ui::AddImage(ui::MakeFull(content, "Fill"), "art/ui/storage_bar_fill.svg", fillColor);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = Image::kOriginLeft;
    fill->fillAmount = 0;
    return {canvas, content, fill};
}

// A skill wave: grows out to its reach and fades over the effect's life.
void BuildSkillEffect(GameObject& root, float reach) {
    // The reach sets both size and time: 4 gives a 10-unit glow that fades in 2 s, 6 gives 15
    // units and 3 s. The growth takes 0.4 s, so the wave is at full size for most of the fade.
    auto* s =
        AddSprite(root, "art/effects/max_power_glow.svg", {reach * 2.5f, reach * 2.5f}, kOrderEffect, kEffectLayer);
    root.transform().SetLocalScale({0.3f, 0.3f, 1});
    Tweens::Scale(root.transform(), Vec3{1, 1, 1}, 0.4f).SetEase(Ease::OutBack);
    // The fade works through a handle, because the sprite can be destroyed while the tween still
    // runs.
    Handle<SpriteRenderer> h(s);
    Tweens::FadeAlpha([h] { return h ? h->color : Color{}; },
                      [h](Color c) {
                          if (auto* r = h.Get()) r->color = c;
                      },
                      0, reach / 2, Handle<Tracked>(s));
}

BladeController* BuildRing(GameObject& root, const BladeTuning& t, JoytickController*& joystickOut) {
    GameObject* ringObject = Child(root, "BladeRing");
    auto* ring = ringObject->AddComponent<BladeController>();
    ring->speedBase = t.speedBase;
    ring->upSpeed = t.upSpeed;
    ring->durationBase = t.durationBase;
    ring->upDuration = t.upDuration;
    ring->baseCountBlade = t.baseCountBlade;
    ring->upSize = t.upSize;
    ring->evolutions = t.evolutions;
    ring->transPlayer = &root.transform();
    // The pivot is a fraction of the blade's height and moves the picture outwards from its
    // object's origin. With a height of 1.2 and an inner radius of 0.6 it is 0.05 - 0.5 = -0.45,
    // below the picture, which puts the grip 0.6 from the centre. Turning the object then swings
    // the blade around the player.
    for (int i = 0; i < PlayerTemplate::kBladeSpriteCount; ++i)
        ring->spriteBlade.push_back(
            {PlayerTemplate::BladeSpritePath(i), t.bladeSize, {0.5f, kBladeGrip - t.bladeInnerRadius / t.bladeSize.y}});
    // These strings must equal the names Register gives the ring templates; both sides build them
    // from the same prefix and count.
    for (int i = 0; i < PlayerTemplate::kEffectCount; ++i)
        ring->allEffCircle.push_back(PlayerTemplate::kEffCirclePrefix + std::to_string(i));

    GameObject* all = Child(*ringObject, "AllBlade");
    ring->allBlade = &all->transform();
    for (int i = 0; i < t.bladeObjects; ++i) {
        GameObject* b = Child(*all, "Blade_" + std::to_string(i));
        // The empty image is replaced at once by the level 0 sprite, which brings the shifted
        // pivot along. This needs spriteBlade to be filled first.
        AddSprite(*b, "", t.bladeSize, kOrderBlade)->sprite = ring->spriteBlade[0];
        b->AddComponent<BladeFlickerController>();
        ring->blade.emplace_back(b);
    }
    GameObject* cut = Child(*ringObject, "EffCut", {0, BladeController::kBaseRadius - 0.1f, 0});
    AddSprite(*cut, "art/effects/hit_spark.svg", {0.6f, 0.6f}, kOrderBlade + 1);
    cut->SetActive(false);
    ring->effCut = cut;

    // A sibling of the ring: it grows with the size level but does not turn with the blades.
    GameObject* effects = Child(root, "EffCircle");
    ring->effCircle = &effects->transform();

    // The joystick goes on the player only after the ring exists, so the ring starts first and the
    // skin's strength bonus that the joystick applies at its start is the one that stays.
    joystickOut = root.AddComponent<JoytickController>();
    // Half of a two-way link: Build sets the joystick control's bladeCon to this ring.
    ring->joytickCon = joystickOut;
    return ring;
}
}  // namespace

// Level 3 gives art/blades/blade_03.svg. Two digits are a minimum, not a limit, and 40 characters
// hold the path for any int.
std::string PlayerTemplate::BladeSpritePath(int level) {
    char name[40];
    std::snprintf(name, sizeof name, "art/blades/blade_%02d.svg", level);
    return name;
}

void PlayerTemplate::Register(Engine& engine) {
    auto& t = engine.templates();
    t.Register(kEffSkillNormal, [](GameObject& root) { BuildSkillEffect(root, 4); });
    t.Register(kEffSkillBig, [](GameObject& root) { BuildSkillEffect(root, 6); });
    // The index is captured by value, because the builder runs when the template is instantiated,
    // after this loop has ended.
    for (int i = 0; i < kEffectCount; ++i)
        t.Register(kEffCirclePrefix + std::to_string(i), [i](GameObject& root) {
            AddSprite(root, "art/effects/blade_fx_" + std::to_string(i) + ".svg", {kEffectSize, kEffectSize},
                      kOrderEffect, kEffectLayer);
        });
}

// Adds its components without looking for existing ones, so it expects a root that has not been
// built before.
PlayerParts PlayerTemplate::Build(GameObject& root, const PlayerTuning& tuning, const BladeTuning& blades) {
    PlayerParts parts;
    root.SetTag("Player");
    auto* body = root.AddComponent<RigidBody>();
    // Two circles do separate jobs: this one is the solid body, and the second is a trigger with
    // its own reachRadius.
    auto* solid = root.AddComponent<CircleCollider>();
    solid->SetRadius(tuning.bodyRadius);
    auto* reach = root.AddComponent<CircleCollider>();
    reach->SetRadius(tuning.reachRadius);
    reach->SetTrigger(true);

    GameObject* figureObject = Child(root, "Figure");
    auto* figure = figureObject->AddComponent<SkeletonAnimation>();
    figure->sortingLayer = AutoSorting::kLayer;
    figure->sortingOrder = AutoSorting::kOrder;
    figureObject->AddComponent<AutoSorting>();

    // Null until BuildRing fills it, so the joystick settings below have to follow that call.
    JoytickController* joy = nullptr;
    BladeController* ring = BuildRing(root, blades, joy);
    auto* player = root.AddComponent<PlayerController>();

    joy->baseSpeed = tuning.baseSpeed;
    joy->upgradeSpeed = tuning.upgradeSpeed;
    joy->maxSpeed = tuning.maxSpeed;
    joy->timeMaxSkill = tuning.timeMaxSkill;
    joy->skeletonPlayer = figure;
    joy->bladeCon = ring;
    joy->effSkillNormal = kEffSkillNormal;
    joy->effSkillBig = kEffSkillBig;

    player->capacityUpgrade = tuning.capacityUpgrade;
    player->percentCoinIncrease = tuning.percentCoinIncrease;
    player->bladeCon = ring;
    // Passed explicitly, because the root carries two CircleColliders and a lookup by type alone
    // would not tell them apart.
    player->contactTrigger = reach;
    player->posText = &Child(root, "PosText")->transform();

    // The storage bar rides over the farmer's head, where the eye already is while walking.
    Bar storage = MakeBar(root, "StorageBar", {0, 1.85f, 0}, {210, 34}, Color::White());
    player->imgKho = storage.fill;
    auto* flicker = storage.fill->gameObject().AddComponent<ImageFlicker>();
    flicker->img = storage.fill;
    player->imgFlickerFull = flicker;
    GameObject* infinity = ui::MakeFull(storage.content, "Infinity");
    ui::AddImage(infinity, "art/ui/storage_bar_fill.svg", kInfinityTint);
    infinity->SetActive(false);
    player->effInfinityCapacity = infinity;
    // The load reads on sand and grass alike: light figures in a dark rim.
    GameObject* label = ui::MakeRect(storage.content, "TextKho", {0, 0}, {1, 1}, {0, 43}, {80, 24});
    Text* text = ui::AddText(label, "0 / 0", kBarTextSize, kBarText);
    text->rimWidth = kBarTextSize / 10;
    text->rimColor = kBarRim;
    player->textKho = text;

    // Sits 0.3 units below the storage bar and starts hidden. The joystick control gets the canvas
    // as well as the fill, so it can show the bar and drive it.
    Bar skill = MakeBar(root, "SkillBar", {0, 1.55f, 0}, {150, 16}, kSkillTint);
    skill.canvas->SetActive(false);
    joy->barSkill = skill.canvas;
    joy->imgSlideSkill = skill.fill;

    GameObject* arrowObject = Child(root, "ArrowDirection");
    // The picture is a child with its own rest offset, so ArrowDirection can move it through
    // transArrow apart from the object the component sits on.
    GameObject* picture = Child(*arrowObject, "Arrow", ArrowDirection::kRest);
    AddSprite(*picture, "art/ui/direction_arrow.svg", ArrowDirection::kSize, kOrderArrow);
    auto* arrow = arrowObject->AddComponent<ArrowDirection>();
    arrow->transArrow = &picture->transform();
    player->arrowDirection = arrow;

    parts.joystick = joy;
    parts.player = player;
    parts.blades = ring;
    parts.figure = figure;
    parts.arrow = arrow;
    parts.body = body;
    return parts;
}

CameraFollow* PlayerTemplate::BuildCamera(GameObject& camera, const PlayerParts& player, const PlayerTuning& tuning) {
    // An existing Camera is kept and only its size is set. CameraFollow is added on every call, so
    // call this once per camera.
    auto* cam = camera.GetComponent<Camera>();
    if (!cam) cam = camera.AddComponent<Camera>();
    cam->orthographicSize = tuning.orthographicSize;
    auto* follow = camera.AddComponent<CameraFollow>();
    if (auto* p = player.player.Get()) follow->Player = &p->gameObject();
    follow->offset = tuning.cameraOffset;
    follow->joytick = player.joystick;
    return follow;
}

// The stick may outlive the player: its handlers hold a handle and ignore input once he is gone.
// Assigning onMove and onRelease replaces what was there, so a stick drives one player at a time.
void PlayerTemplate::BindJoystick(Joystick& stick, const PlayerParts& player) {
    Handle<JoytickController> joy = player.joystick;
    stick.onMove = [joy](Vec2 v) {
        if (auto* j = joy.Get()) j->OnMoveJoy(v);
    };
    stick.onRelease = [joy] {
        if (auto* j = joy.Get()) j->OnStopPlayer();
    };
}

}  // namespace game
