/*
 * Registers the builders for both kinds of zombie, the pieces they drop and the zone spawner. Gold
 * and gem zombies share one builder, and a flag picks the produce id, piece template and skeleton.
 * The tuning is copied into the builders on registration, so a later change to it doesn't reach
 * zombies or zones built from these templates.
 */
#include "game/zombie/ZombieTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/AutoSorting.h"
#include "game/zombie/SpawnZombie.h"
#include "game/zombie/ZombieController.h"

namespace game {

namespace {
using engine::GameObject;

// Zombies draw where the other targets of the field draw, and stay there while a boss is about.
constexpr const char* kLayer = "Platform";
constexpr int kOrder = 6;
constexpr float kPieceSize = 0.5f;

void Zombie(GameObject& root, const ZombieKindTuning& k, bool gem) {
    root.SetLayer("Fruit");
    auto* z = root.AddComponent<ZombieController>();
    // This flag later decides what a death pays, so it has to agree with the piece template and
    // the skeleton chosen below: one coin amount per piece for gold, a single gem piece for gem.
    z->isGem = gem;
    z->typeFruit = gem ? ZombieTemplates::kGemType : ZombieTemplates::kGoldType;
    z->hp = k.hp;
    z->speed = k.speed;
    z->strength = k.strength;
    z->timeCooldown = k.timeCooldown;
    z->numberFruit = 0;
    z->fruitTemplate = gem ? ZombieTemplates::kGemPiece : ZombieTemplates::kCoinPiece;
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetSize({0.9f, 1.5f});
    box->SetOffset({0, 0.8f});
    box->SetTrigger(true);
    // The controller switches this collider off when the zombie vanishes and on again when it
    // returns. Without the link it would skip that step and an invisible zombie would keep its
    // collider.
    z->boxCollider = box;
    auto* figure = root.AddComponent<engine::SkeletonAnimation>();
    figure->skeletonPath = gem ? "SkeletonZombie/Zombie_Gem" : "SkeletonZombie/Zombie_Gold";
    figure->initialAnimation = "Idle";
    figure->sortingLayer = kLayer;
    figure->sortingOrder = kOrder;
    z->skeletonZombie = figure;
    root.AddComponent<AutoSorting>();
}

void Piece(GameObject& root, const char* image) {
    auto* s = root.AddComponent<engine::SpriteRenderer>();
    s->sprite = {image, {kPieceSize, kPieceSize}, {0.5f, 0.5f}};
    s->sortingLayer = "Foreground";
}
}  // namespace

// Takes the values kept for the run, so the tuning has to be available before this call; the other
// overload works from values passed in.
void ZombieTemplates::Register(engine::Engine& engine) { Register(engine, Tuning<ZombieTuning>()); }

void ZombieTemplates::Register(engine::Engine& engine, const ZombieTuning& tuning) {
    auto& reg = engine.templates();
    reg.Register(kCoinPiece, [](GameObject& root) { Piece(root, "art/items/coin.svg"); });
    reg.Register(kGemPiece, [](GameObject& root) { Piece(root, "art/items/gem.svg"); });
    // Captures a copy because the builder outlives this call, while the caller's tuning may not.
    reg.Register(kGold, [tuning](GameObject& root) { Zombie(root, tuning.gold, false); });
    reg.Register(kGem, [tuning](GameObject& root) { Zombie(root, tuning.gem, true); });
    reg.Register(kZone, [tuning](GameObject& root) {
        auto* s = root.AddComponent<SpawnZombie>();
        s->zombieGold = kGold;
        s->zombieGem = kGem;
        // These are defaults. The spawner fills its zone in Start, so a zone with numbers of its
        // own must have them set before then.
        s->spawnAmount = tuning.spawnAmount;
        s->goldDrop = tuning.goldDrop;
        s->gemDrop = tuning.gemDrop;
        // The corners are children, so they move along with the zone. No position is set here, and
        // the zone has no extent until they are placed.
        s->pointUp = &root.engine().CreateObject("PointUp", &root.transform())->transform();
        s->pointDown = &root.engine().CreateObject("PointDown", &root.transform())->transform();
    });
}

}  // namespace game
