/*
 * Registers the functions that fill a root object for the boss, the pieces it throws and its
 * effects. Pieces are a single picture; effects add an EffectPuff that swells and fades that
 * picture. The boss builder picks the current record's skeleton, hangs the figure on a child,
 * shapes the collider from the same skeleton and hands the controller the other templates' paths.
 * The boss tables and the saved index are read when a builder or preparer runs, not at
 * registration, so they may be filled afterwards.
 */
#include "game/boss/BossTemplates.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossController.h"
#include "game/boss/EffectPuff.h"
#include "game/character/CharacterStateController.h"
#include "game/character/SkeletalAnimationController.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/harvest/AutoDestroy.h"
#include "game/harvest/AutoSorting.h"

namespace game {

namespace {
using engine::GameObject;

constexpr const char* kCoinArt = "art/items/coin.svg";
constexpr const char* kGemArt = "art/items/gem.svg";
constexpr float kPieceSize = 0.55f;

engine::SpriteRenderer* Picture(GameObject& root, const std::string& image, float size, const std::string& layer) {
    auto* s = root.AddComponent<engine::SpriteRenderer>();
    s->sprite = {image, {size, size}, {0.5f, 0.5f}};
    s->sortingLayer = layer;
    return s;
}

void Puff(GameObject& root, const std::string& image, float size, float from, float to, float seconds, bool destroy) {
    Picture(root, image, size, "Foreground");
    auto* p = root.AddComponent<EffectPuff>();
    p->startScale = from;
    p->endScale = to;
    p->seconds = seconds;
    // Gone as it has faded; the boss's smoke is timed by the boss.
    if (destroy) root.AddComponent<AutoDestroy>()->timeToDestroy = seconds;
}

// The body the blades cut: a six-cornered outline inside the figure's standing pose, narrower
// than its arms.
std::vector<engine::Vec2> BodyOutline(engine::Engine& e, const std::string& skeleton) {
    // Fallback extents, kept when the skeleton can't be read or no part of it reaches above y 0.
    // Both are overwritten only after the last call that can throw, so a failure never leaves one
    // measured and one default value.
    float half = 0.8f, top = 3.6f;
    try {
        auto data = engine::SkeletonSystem::Install(e).library().Get(skeleton);
        engine::SkeletonFigure figure(data);
        // Starting at 0 keeps the origin inside the extents, so minX is never positive and maxX
        // never negative.
        float minX = 0, maxX = 0, maxY = 0;
        for (const auto& part : figure.DrawItems())
            for (engine::Vec2 c : part.Corners()) {
                minX = std::min(minX, c.x);
                maxX = std::max(maxX, c.x);
                maxY = std::max(maxY, c.y);
            }
        if (maxY > 0) {
            // The wider side counts for both, as the outline is symmetric about x 0. Corners from
            // -1.5 to 2 across and 4 high give half = 2 * 0.6 = 1.2 and top = 3.6.
            half = std::max(std::fabs(minX), std::fabs(maxX)) * 0.6f;
            top = maxY * 0.9f;
        }
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("boss outline: ") + ex.what());
    }
    // The corners run in order around the shape from the bottom left, and must stay so or its
    // edges would cross. With the fallback values it is 1.28 wide at the feet, 1.6 at height 1.62
    // and 1.12 at the top, 3.6.
    return {{-half * 0.8f, 0},  {half * 0.8f, 0},    {half, top * 0.45f},
            {half * 0.7f, top}, {-half * 0.7f, top}, {-half, top * 0.45f}};
}

// The look of the record the saved index points at (the last one past the list's end).
std::string SkeletonNow() {
    const auto& bosses = DataGame::listDataBoss;
    // Must come before the clamp, whose upper bound would be -1 for an empty list; std::clamp is
    // undefined when that lies below the lower one.
    if (bosses.empty()) return "";
    // With three records an index of 5 gives 2, and a negative one gives 0.
    int i = std::clamp(GameManager::indexBoss, 0, static_cast<int>(bosses.size()) - 1);
    return BossTuning::SkeletonOf(bosses[static_cast<size_t>(i)]->name);
}
}  // namespace

void BossTemplates::Register(engine::Engine& engine) { Register(engine, Tuning<BossTuning>()); }

void BossTemplates::Register(engine::Engine& engine, const BossTuning& tuning) {
    auto& reg = engine.templates();
    reg.Register(kGift, [](GameObject& root) { Picture(root, kCoinArt, kPieceSize, "Foreground"); });
    reg.Register(kCoin, [](GameObject& root) { Picture(root, kCoinArt, kPieceSize, "Foreground"); });
    reg.Register(kSmoke,
                 [](GameObject& root) { Puff(root, "art/effects/boss_smoke.svg", 3.2f, 0.5f, 1.4f, 1.8f, false); });
    reg.Register(kSplash,
                 [](GameObject& root) { Puff(root, "art/effects/water_splash.svg", 2.6f, 0.4f, 1.3f, 0.9f, true); });
    reg.Register(kCelebration, [](GameObject& root) {
        Puff(root, "art/effects/kill_celebration.svg", 3.6f, 0.4f, 1.6f, 1.3f, true);
    });

    // Every look's skeleton parsed on a thread of its own once a countdown starts, not on the frame
    // a boss first comes.
    reg.RegisterPreparer(kBoss, [&engine] {
        // The preparer holds the engine by reference, so the engine must outlive it.
        auto& library = engine::SkeletonSystem::Install(engine).library();
        for (const auto& b : DataGame::listDataBoss) library.Preload(BossTuning::SkeletonOf(b->name));
    });
    // The builder keeps its own copy of tuning, since the caller's reference may be gone by the
    // time a boss is built.
    reg.Register(kBoss, [tuning](GameObject& root) {
        root.AddComponent<AutoSorting>();
        engine::Engine& e = root.engine();
        GameObject* figureObject = e.CreateObject("Graphic", &root.transform());
        figureObject->SetLayer("Fruit");
        // Read once, so that the figure and its collider outline come from the same record.
        const std::string skeleton = SkeletonNow();
        auto* figure = figureObject->AddComponent<engine::SkeletonAnimation>();
        figure->skeletonPath = skeleton;
        figure->initialAnimation = "Idle";
        figure->sortingLayer = "Characters";
        // The animation player drives the figure on its own object, so it belongs on the child,
        // not on the root.
        figureObject->AddComponent<SkeletalAnimationController>();
        figureObject->AddComponent<CharacterStateController>();
        auto* body = figureObject->AddComponent<engine::PolygonCollider>();
        body->SetPoints(BodyOutline(e, skeleton));
        body->SetTrigger(true);
        auto* boss = figureObject->AddComponent<BossController>();
        boss->itemTemplate = kGift;
        boss->waterEff = kSplash;
        boss->congratulateEff = kCelebration;
        boss->goldTemplate = kCoin;
        boss->smokeEff = kSmoke;
        boss->percent = tuning.percent;
        boss->goldSprite = {kCoinArt, {kPieceSize, kPieceSize}, {0.5f, 0.5f}};
        boss->gemSprite = {kGemArt, {kPieceSize, kPieceSize}, {0.5f, 0.5f}};
    });
}

}  // namespace game
