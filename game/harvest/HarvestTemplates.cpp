#include "game/harvest/HarvestTemplates.h"

#include <cctype>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/AnimalController.h"
#include "game/harvest/AutoSorting.h"
#include "game/harvest/FruitController.h"
#include "game/harvest/FruitGenerator.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// Where targets draw when no boss is about; the boss topics send them back here.
constexpr const char* kTargetLayer = AutoSorting::kLayer;
constexpr int kTargetOrder = AutoSorting::kOrder;
// Where a crop's and a tree's feet are, as fractions of their picture's height below its centre
// (the crop's mound centre at 88 of 100, the trunk's foot at 222 of 240).
constexpr float kCropFeet = 0.38f;
constexpr float kTreeFeet = 0.425f;
// Produce in flight draws over everything on the field.
constexpr const char* kProduceLayer = "Foreground";
// The white flash: no white art yet, so the hit shows as a short swell of the same picture.
constexpr float kFlashSwell = 1.15f;

void Apply(FruitController& f, const TargetTuning& t) {
    f.typeFruit = t.typeFruit;
    f.hp = t.hp;
    f.numberFruit = t.numberFruit;
    f.timeCooldown = t.timeCooldown;
    f.strength = t.strength;
}

engine::BoxCollider* TargetBody(GameObject& root, Vec2 size, Vec2 offset = {0, 0}) {
    root.SetLayer("Fruit");
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetTrigger(true);
    return box;
}

// The target's picture on its first child, as the boss topics expect.
void StandingTarget(GameObject& root, FruitController& f, const std::string& image, Vec2 size, Vec2 body,
                    Vec2 bodyOffset) {
    f.boxCollider = TargetBody(root, body, bodyOffset);
    GameObject* picture = root.engine().CreateObject("Sprite", &root.transform());
    auto* s = picture->AddComponent<engine::SpriteRenderer>();
    f.spriteNormal = {image, size, {0.5f, 0.5f}};
    f.spriteWhite = {image, {size.x * kFlashSwell, size.y * kFlashSwell}, {0.5f, 0.5f}};
    s->sprite = f.spriteNormal;
    s->sortingLayer = kTargetLayer;
    s->sortingOrder = kTargetOrder;
    f.spriteFruit = s;
}

// Crops and trees stand still: their picture's depth is set once, at their feet. The picture, not the
// target: the target's collider would count as moved and leave the still bodies.
void Stand(GameObject& root, float feet) {
    GameObject& picture = root.transform().GetChild(0)->gameObject();
    auto* sorting = picture.AddComponent<AutoSorting>();
    sorting->feet = feet;
    sorting->still = true;
}

std::string AnimalSkeleton(const std::string& name) {
    std::string n = name;
    if (!n.empty()) n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return "SkeletonAnimal/" + n;
}

}  // namespace

void HarvestTemplates::Register(engine::Engine& engine) { Register(engine, Tuning<HarvestTuning>()); }

void HarvestTemplates::Register(engine::Engine& engine, const HarvestTuning& tuning) {
    auto& reg = engine.templates();
    const float produce = tuning.produceSize;
    auto piece = [&reg, produce](const std::string& path, const std::string& image) {
        reg.Register(path, [image, produce](GameObject& root) {
            auto* s = root.AddComponent<engine::SpriteRenderer>();
            s->sprite = {image, {produce, produce}, {0.5f, 0.5f}};
            s->sortingLayer = kProduceLayer;
        });
    };
    piece(kWood, "art/produce/wood.svg");

    for (const TargetTuning& c : tuning.crops) {
        piece(ProducePath(c.name), "art/produce/" + c.name + ".svg");
        const float size = tuning.cropSize;
        reg.Register(CropPath(c.name), [c, size](GameObject& root) {
            auto* f = root.AddComponent<FruitController>();
            Apply(*f, c);
            f->fruitTemplate = ProducePath(c.name);
            StandingTarget(root, *f, "art/crops/" + c.name + ".svg", {size, size}, {size * 0.8f, size * 0.8f}, {0, 0});
            Stand(root, -size * kCropFeet);
        });
    }
    for (const TargetTuning& t : tuning.trees) {
        const float size = tuning.treeSize;
        reg.Register(TreePath(t.name), [t, size](GameObject& root) {
            auto* f = root.AddComponent<FruitController>();
            Apply(*f, t);
            f->fruitTemplate = kWood;
            // The blades cut the trunk and the lower crown.
            StandingTarget(root, *f, "art/trees/" + t.name + "_tree.svg", {size, size}, {size * 0.5f, size * 0.6f},
                           {0, -size * 0.15f});
            Stand(root, -size * kTreeFeet);
        });
    }
    for (const TargetTuning& a : tuning.animals) {
        piece(ProducePath(a.name), "art/produce/" + a.name + "_produce.svg");
        reg.Register(AnimalPath(a.name), [a](GameObject& root) {
            auto* f = root.AddComponent<AnimalController>();
            Apply(*f, a);
            f->speed = a.speed;
            f->fruitTemplate = ProducePath(a.name);
            f->boxCollider = TargetBody(root, {1.2f, 1.0f}, {0, 0.5f});
            auto* figure = root.AddComponent<engine::SkeletonAnimation>();
            figure->skeletonPath = AnimalSkeleton(a.name);
            figure->initialAnimation = "Idle";
            figure->sortingLayer = kTargetLayer;
            figure->sortingOrder = kTargetOrder;
            f->skeletonZombie = figure;
            root.AddComponent<AutoSorting>();
        });
    }

    std::vector<std::string> crops, animals;
    for (const TargetTuning& c : tuning.crops) crops.push_back(CropPath(c.name));
    for (const TargetTuning& a : tuning.animals) animals.push_back(AnimalPath(a.name));
    reg.Register(kField, [tuning, crops, animals](GameObject& root) {
        auto* g = root.AddComponent<FruitGenerator>();
        g->fruitTemplate = crops;
        g->animalTemplate = animals;
        g->spaceX = tuning.spaceX;
        g->spaceY = tuning.spaceY;
        g->row = tuning.row;
        g->col = tuning.col;
        g->amount = tuning.amount;
        GameObject* up = root.engine().CreateObject("PointUp", &root.transform());
        GameObject* down = root.engine().CreateObject("PointDown", &root.transform());
        down->transform().SetLocalPosition({tuning.penWidth, -tuning.penHeight, 0});
        g->pointUp = &up->transform();
        g->pointDown = &down->transform();
    });
}

void HarvestTemplates::FillProduce(PlayerController& player, const HarvestTuning& tuning) {
    player.fruit.clear();
    player.animal.clear();
    for (const TargetTuning& c : tuning.crops) player.fruit.push_back(ProducePath(c.name));
    for (const TargetTuning& a : tuning.animals) player.animal.push_back(ProducePath(a.name));
    player.wood = kWood;
}

}  // namespace game
