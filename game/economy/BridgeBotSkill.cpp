#include "game/economy/BridgeBotSkill.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/UnlockBridge.h"
#include "game/player/PlayerController.h"
#include "game/wiring/BotHands.h"
#include "game/wiring/BotSkillHooks.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
// Long enough for wood in flight to land at the bridge.
constexpr double kSettleSeconds = 3.0;
}  // namespace

BotSkill BridgeBotSkill::Skill() {
    return {"bridge", {kWood, kBridge, kExit}, [](BotSkillHooks& hooks) {
                auto skill = std::make_shared<BridgeBotSkill>();
                hooks.AddErrand(kErrand, "exit and bridge", [skill](BotHands& h) { return skill->ToTheExit(h); });
                hooks.OnNewScene([skill](BotHands&) { skill->NewScene(); });
                hooks.Blocks([](BotView& view, engine::Vec2 from, engine::Vec2 to) {
                    return AcrossShutBridge(view.engine(), from, to);
                });
            }};
}

bool BridgeBotSkill::AcrossShutBridge(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to) {
    UnlockBridge* bridge = engine.FindFirst<UnlockBridge>();
    if (!bridge || GameManager::isUnlockBridge != 0) return false;
    float y = bridge->transform().position().y;
    return (to.y - y) * (from.y - y) <= 0;
}

void BridgeBotSkill::NewScene() {
    stranded_ = false;
    strandedSince_ = -1;
}

bool BridgeBotSkill::ToTheExit(BotHands& h) {
    PlayerController* player = h.player();
    GameplayContext* context = h.context();
    engine::GameObject* exit = context ? context->exit.Get() : nullptr;
    if (!player || !exit || !h.load().exitShown) return false;
    UnlockBridge* bridge = h.engine().FindFirst<UnlockBridge>();
    if (bridge && GameManager::isUnlockBridge == 0 && !player->isFull) {
        int owed = bridge->requiredWood - GameManager::woodOpenBridge;
        engine::Vec2 b = bridge->transform().position().xy();
        if (GameManager::totalWood >= owed) {
            // Into the near bank's edge of the bridge: its solid stand-in stops the player there.
            h.WalkTo(b, kBridge);
            return true;
        }
        if (std::optional<engine::Vec2> tree = h.NearestTree(b.y)) {
            h.WalkTo(*tree, kWood);
            return true;
        }
        // No tree left on this bank: pay what there is.
        if (GameManager::totalWood > 0) {
            h.WalkTo(b, kBridge);
            return true;
        }
        // Nothing left to pay with: the way to the exit stays shut for this scene, said once the
        // last wood handed over has landed.
        if (strandedSince_ < 0) strandedSince_ = h.now();
        if (!stranded_ && h.now() - strandedSince_ > kSettleSeconds) {
            stranded_ = true;
            h.Warn("bot: the bridge needs " + std::to_string(owed) + " more wood and no tree is left on this bank");
        }
        return true;
    }
    if (!bridge || GameManager::isUnlockBridge != 0) {
        h.WalkTo(exit->transform().position().xy(), kExit);
        return true;
    }
    return false;
}

}  // namespace game
