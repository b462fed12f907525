/*
 * Builds a small farm in code for trying out art, movement, texts and sounds. Register stores a
 * builder under the scene's name; when it runs, the world comes first, because it creates the
 * walker that the UI then wires to the stick and the skin button. The stick writes a direction
 * into the walker, the walker's Update moves the farmer and picks the animation, and the camera
 * follows in LateUpdate. Callbacks and components refer to each other through handles and check
 * them before use, so an object that is gone is skipped.
 */
#include "game/tools/ShowcaseScene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {

namespace {
using namespace engine;

// Walks its object with the stick, faces the way it goes and swaps idle and walk.
class ShowcaseWalker : public Component {
  public:
    Handle<SkeletonAnimation> figure;
    // The stick's last direction, kept between its events; the farmer walks on until a release
    // sets it back to zero.
    Vec2 input;
    float speed = 4;
    // Number in the skeleton's name, 0 to 14. It starts at 0 to match the Human_0 that BuildWorld
    // gives the farmer.
    int skin = 0;

    void Update() override {
        auto* f = figure.Get();
        if (!f) return;
        // The small threshold ignores a stick at rest and keeps a zero vector from being
        // normalized below.
        bool walking = input.Length() > 0.01f;
        if (walking) {
            // Normalizing drops how far the stick is pushed, so a half push walks as fast as a
            // full one: at speed 4 and a frame of 0.02 seconds the step is 0.08 units.
            Vec2 step = input.Normalized() * (speed * engine().time().deltaTime);
            transform().SetPosition(transform().position() + Vec3(step));
            // Walking straight up or down leaves x at zero, and the farmer keeps the side he last
            // faced.
            if (input.x != 0) f->SetFlipX(input.x < 0);
        }
        const char* anim = walking ? "Move" : "Idle";
        // Set only on a change; setting the looping animation each frame would start it over and
        // hold it on its first pose.
        if (f->CurrentAnimationName() != anim) f->SetAnimation(0, anim, true);
    }
    void NextSkin() {
        if (auto* f = figure.Get()) {
            // Wraps around, so 14 is followed by 0.
            skin = (skin + 1) % 15;
            f->Initialize("SkeletonFarmer/Human_" + std::to_string(skin));
        }
    }
};

class FollowCamera : public Component {
  public:
    Handle<GameObject> target;
    // Runs after the frame's Update calls, so the camera takes the position the farmer has just
    // moved to. Aiming 2 units above him shows him below the middle of the screen.
    void LateUpdate() override {
        if (auto* t = target.Get()) {
            Vec3 p = t->transform().position();
            transform().SetPosition({p.x, p.y + 2, -10});
        }
    }
};

// The image name serves as the object's name and, between "art/" and ".svg", as its path. A higher
// order draws on top.
void Sprite(Engine& e, const std::string& image, Vec2 pos, Vec2 size, int order = 0) {
    auto* o = e.CreateObject(image);
    o->transform().SetPosition({pos.x, pos.y, 0});
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite.image = "art/" + image + ".svg";
    s->sprite.size = size;
    s->sortingOrder = order;
}

void BuildWorld(Engine& e, ShowcaseWalker*& walker) {
    // Tiles stand 2 apart but measure 2.02, so neighbours overlap slightly and no seam shows.
    // Grass at -10 lies under the path at -9 and the soil at -8.
    for (int x = -8; x <= 8; x += 2)
        for (int y = -14; y <= 14; y += 2) Sprite(e, "ground/grass_tile", {float(x), float(y)}, {2.02f, 2.02f}, -10);
    for (int y = -14; y <= 14; y += 2) Sprite(e, "ground/dirt_path_tile", {0, float(y)}, {2.02f, 2.02f}, -9);
    const char* crops[] = {"wheat",   "corn",       "carrot",   "tomato",   "pumpkin",
                           "cabbage", "strawberry", "eggplant", "sunflower"};
    // Three columns and three rows: i = 5 is column 2, row 1, so its soil is at (-2.4, 3.7) and
    // its crop 0.2 higher, at (-2.4, 3.9).
    for (int i = 0; i < 9; ++i) {
        Sprite(e, "ground/field_soil_patch", {-5.0f + (i % 3) * 1.3f, 5.0f - (i / 3) * 1.3f}, {1.3f, 1.3f}, -8);
        Sprite(e, std::string("crops/") + crops[i], {-5.0f + (i % 3) * 1.3f, 5.2f - (i / 3) * 1.3f}, {1.1f, 1.1f});
    }
    Sprite(e, "trees/oak_tree", {5, 6}, {2.2f, 2.6f});
    Sprite(e, "trees/pine_tree", {6.5f, 3.5f}, {1.8f, 2.6f});
    Sprite(e, "buildings/sell_shop", {4.5f, -3}, {3, 2.4f});
    Sprite(e, "buildings/quest_board", {-4.5f, -3}, {2.4f, 2.4f});
    Sprite(e, "buildings/upgrade_hut", {-4.5f, -7.5f}, {2.6f, 2.6f});
    Sprite(e, "buildings/bridge_open", {0, 11}, {2.4f, 3});
    Sprite(e, "items/coin", {2, 1}, {0.6f, 0.6f});
    Sprite(e, "items/gem", {3, 1}, {0.6f, 0.6f});
    for (int x = -8; x <= 8; x += 2) Sprite(e, "ground/fence_horizontal", {float(x), -12}, {2, 1});

    auto* farmer = e.CreateObject("Farmer");
    auto* figure = farmer->AddComponent<SkeletonAnimation>();
    figure->skeletonPath = "SkeletonFarmer/Human_0";
    figure->initialAnimation = "Idle";
    // Above the default order 0 of the crops, trees and buildings, so the farmer is drawn in front
    // of them wherever he stands.
    figure->sortingOrder = 5;
    walker = farmer->AddComponent<ShowcaseWalker>();
    walker->figure = figure;

    auto* cam = e.CreateObject("Main Camera");
    cam->AddComponent<Camera>();
    cam->AddComponent<FollowCamera>()->target = farmer;
}

void BuildUi(Engine& e, ShowcaseWalker* walker) {
    GameObject* canvas = ui::MakeCanvas(nullptr, "Canvas");
    Handle<ShowcaseWalker> w(walker);

    // The stick takes every press no button takes.
    GameObject* stickArea = ui::MakeFull(canvas, "Joystick");
    auto* stick = stickArea->AddComponent<Joystick>();
    stick->baseImage = "art/ui/joystick_base.svg";
    stick->knobImage = "art/ui/joystick_knob.svg";
    stick->onMove = [w](Vec2 v) {
        if (auto* p = w.Get()) p->input = v;
    };
    stick->onRelease = [w] {
        if (auto* p = w.Get()) p->input = {};
    };

    // One line per language: its own name and its "tap to start".
    GameObject* panel = ui::MakeRect(canvas, "Languages", {0, 1}, {1, 1}, {0, -40}, {-80, 860}, {0.5f, 1});
    ui::AddImage(panel, "", Color{1.0f, 0.97f, 0.88f, 0.9f})->raycastTarget = true;
    if (auto* loc = e.GetService<Localization>()) {
        const auto& langs = loc->Languages();
        for (size_t i = 0; i < langs.size(); ++i) {
            // Looks the text up by each line's own language code, so all languages show side by
            // side. A language without this text gives null and shows its name alone.
            const std::string* text = loc->Lookup(langs[i].code, "Menu/Tap_To_Start");
            GameObject* line = ui::MakeRect(panel, langs[i].code, {0, 1}, {1, 1}, {0, -50.0f - 64.0f * i}, {-100, 60});
            auto* t = ui::AddText(line, langs[i].native + ": " + (text ? *text : ""), 40, Color{0.2f, 0.15f, 0.1f, 1});
            t->alignment = TextAnchor::MiddleLeft;
        }
    }

    // A button per sound, and one that changes the farmer's skin.
    const char* sounds[] = {"button",  "coin_burst", "coin_pick", "dropFruit",
                            "upgrade", "evolve",     "trigger",   "addItem"};
    auto* speaker = e.CreateObject("Sounds")->AddComponent<AudioPlayer>();
    Handle<AudioPlayer> sp(speaker);
    // Eight sounds and the skin button make nine. Index 8 lies past the end of the sounds array,
    // so each use of sounds[i] must stay behind the skinButton test.
    for (int i = 0; i < 9; ++i) {
        bool skinButton = i == 8;
        // Five buttons to a row: i = 8 is column 3 of the second row, at x = 215, y = 180.
        float x = -430.0f + (i % 5) * 215, y = 330.0f - (i / 5) * 150;
        GameObject* b = ui::MakeRect(canvas, skinButton ? "Skin" : sounds[i], {0.5f, 0}, {0.5f, 0}, {x, y}, {200, 120});
        ui::AddImage(b, skinButton ? "art/ui/button_blue.svg" : "art/ui/button_green.svg");
        auto* button = ui::AddButton(b);
        GameObject* label = ui::MakeFull(b, "Label");
        ui::AddText(label, skinButton ? "skin" : sounds[i], 30, Color{1, 1, 1, 1});
        if (skinButton)
            button->onClick = [w] {
                if (auto* p = w.Get()) p->NextSkin();
            };
        else
            button->onClick = [sp, clip = std::string(sounds[i])] {
                if (auto* s = sp.Get()) s->PlayOneShot(clip);
            };
    }
    auto& music = AudioSystem::Of(e).music();
    // Plays only if the track loads; otherwise the scene goes on without music.
    if (music.Load("music_farm")) music.Play();
}
}  // namespace

void ShowcaseScene::Register(Engine& engine) {
    engine.RegisterScene(kName, [](Engine& e) {
        // Null until BuildWorld fills it in, so BuildUi has to come second.
        ShowcaseWalker* walker = nullptr;
        BuildWorld(e, walker);
        BuildUi(e, walker);
    });
}

}  // namespace game
