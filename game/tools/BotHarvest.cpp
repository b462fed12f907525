#include "game/tools/BotHarvest.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/harvest/FruitController.h"
#include "game/player/PlayerController.h"
#include "game/player/TutorialStep.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
// The tutorial's step that asks for a full storage before the first delivery.
constexpr int kTutorialFill = TutorialStep::kDeliverQuest;
// A target that has not fallen in this long is given up for another.
constexpr double kTargetSeconds = 8.0;
// A crop closer than this to the way is cut on the way past; each counts as this much more walk.
constexpr float kCropReach = 1.8f;
constexpr float kCropPenalty = 4.0f;
// A crop the quests need no more of counts as this much more walk; after kSurplusWait seconds in
// which the rows still open gained nothing, it is the last choice.
constexpr float kSurplusPenalty = 3.0f;
constexpr double kSurplusWait = 30.0;
constexpr float kLastChoice = 1000.0f;

float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    engine::Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}
}  // namespace

BotLoad BotHarvest::LoadOf(const PlayerController& player, bool exitShown) {
    BotLoad load;
    load.exitShown = exitShown;
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    load.delivered = !rows.empty();
    for (size_t i = 0; i < rows.size() && i < GameManager::numberQuest.size(); ++i) {
        int carried = i < GameManager::totalFruit.size() ? GameManager::totalFruit[i] : 0;
        int open = rows[i].amountRequired - GameManager::numberQuest[i];
        if (carried > 0) load.carryAny = true;
        if (open > 0 && carried > 0) load.carryUseful = true;
        if (open - carried > 0) load.needMore = true;
        if (open > 0 || exitShown) load.delivered = false;
    }
    // The tutorial asks for a full storage first.
    if (GameManager::tutorial == kTutorialFill && !player.isFull) load.needMore = true;
    return load;
}

FruitController* BotHarvest::Next(engine::Engine& engine, engine::Vec2 from, bool wood, float riverY, double now,
                                  const std::vector<PassOver>& passOver) {
    PlayerController* player = GameplayContext::CurrentPlayer();
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    auto wanted = [&](const FruitController& f) {
        if (f.isThuHoach) return false;
        if (wood) {
            if (f.typeFruit < FruitController::kFirstWood) return false;
            for (const PassOver& notATree : passOver)
                if (notATree(f)) return false;
            // Only the trees on the player's bank of the river.
            if ((f.transform().position().y - riverY) * (from.y - riverY) <= 0) return false;
            return true;
        }
        if (f.typeFruit >= FruitController::kFirstWood || !player) return false;
        for (size_t i = 0; i < rows.size() && i < player->idFruit.size() && i < GameManager::numberQuest.size(); ++i) {
            if (player->idFruit[i] != f.typeFruit) continue;
            if (GameManager::tutorial == kTutorialFill) return true;
            if (rows[i].amountRequired - GameManager::numberQuest[i] > 0) return true;
        }
        return false;
    };
    // A crop of a row the load already covers is only worth cutting when it stands near: what the
    // board does not take is sold.
    auto covered = [&](const FruitController& f) {
        for (size_t i = 0; i < rows.size() && i < player->idFruit.size() && i < GameManager::numberQuest.size(); ++i) {
            if (player->idFruit[i] != f.typeFruit) continue;
            int carried = i < GameManager::totalFruit.size() ? GameManager::totalFruit[i] : 0;
            return rows[i].amountRequired - GameManager::numberQuest[i] - carried <= 0;
        }
        return false;
    };
    long long got = 0;
    for (size_t i = 0; i < rows.size() && i < GameManager::numberQuest.size(); ++i) {
        const long long carried = i < GameManager::totalFruit.size() ? GameManager::totalFruit[i] : 0;
        got += std::min<long long>(GameManager::numberQuest[i] + carried, rows[i].amountRequired);
    }
    if (got != openGot_) {
        openGot_ = got;
        openSince_ = now;
    }
    const float surplusPenalty = now - openSince_ > kSurplusWait ? kLastChoice : kSurplusPenalty;
    if (auto* t = target_.Get();
        t && t->gameObject().activeInHierarchy() && wanted(*t) && now - targetSince_ < kTargetSeconds)
        return t;
    FruitController* previous = target_.Get();
    FruitController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    std::vector<FruitController*> all = engine.FindAll<FruitController>();
    // Standing crops near the way there that the quests do not want: the blade ring would cut them
    // and fill the storage with what can only be sold.
    std::vector<engine::Vec2> unwanted;
    if (wood)
        for (FruitController* f : all)
            if (!f->isThuHoach && f->typeFruit < FruitController::kFirstWood)
                unwanted.push_back(f->transform().position().xy());
    for (FruitController* f : all) {
        if (!wanted(*f)) continue;
        engine::Vec2 to = f->transform().position().xy();
        float d = (to - from).Length();
        for (engine::Vec2 c : unwanted)
            if (DistanceToSegment(c, from, to) < kCropReach) d += kCropPenalty;
        // One given up is the last choice.
        if (f == previous) d += 100;
        if (!wood && GameManager::tutorial != kTutorialFill && covered(*f)) d += surplusPenalty;
        if (d < bestDistance) {
            bestDistance = d;
            best = f;
        }
    }
    target_ = best;
    targetSince_ = now;
    return best;
}

}  // namespace game
