/*
 * Gives the bot a step and an errand that share one skill object. The step lists the zombies,
 * reports those that went from standing to dead since its last run, and passes the turn on; the
 * errand picks the nearest standing one from that list and walks to it. The list holds raw
 * pointers, so the errand must run after the step in the same frame.
 */
#include "game/zombie/ZombieBotSkill.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "game/player/PlayerController.h"
#include "game/wiring/BotHands.h"
#include "game/zombie/ZombieController.h"

namespace game {

namespace {
// A zombie this close is cut on the way.
constexpr float kZombieReach = 3.0f;
}  // namespace

BotSkill ZombieBotSkill::Skill() {
    return {"zombies", {kGoal}, [](BotSkillHooks& hooks) {
                auto skill = std::make_shared<ZombieBotSkill>();
                hooks.AddStep(kWatchStep, "zombie watch", [skill](BotHands& h) {
                    skill->Watch(h);
                    return BotTurn::Pass;
                });
                hooks.AddErrand(kFightErrand, "zombie fight", [skill](BotHands& h) { return skill->Fight(h); });
                hooks.PassesOver(
                    [](const FruitController& f) { return dynamic_cast<const ZombieController*>(&f) != nullptr; });
            }};
}

void ZombieBotSkill::Watch(BotHands& h) {
    char line[160];
    zombies_ = h.engine().FindAll<ZombieController>();
    std::vector<engine::Handle<ZombieController>> up;
    for (ZombieController* z : zombies_)
        if (!z->isDeath) up.emplace_back(z);
    // A zombie destroyed meanwhile gives a null handle and isn't counted. A dead one is missing
    // from the new list, so a death counts once, and a zombie that came back can be counted again.
    for (auto& handle : up_)
        if (auto* z = handle.Get(); z && z->isDeath) {
            h.Tally(z->isGem ? "gem zombies" : "gold zombies", 1);
            std::snprintf(line, sizeof line, "bot: %s zombie killed at %.1f s", z->isGem ? "gem" : "gold", h.now());
            h.Log(line);
        }
    up_ = std::move(up);
}

bool ZombieBotSkill::Fight(BotHands& h) {
    PlayerController* player = h.player();
    if (!player || h.load().exitShown || player->isFull) return false;
    engine::Vec2 at = player->transform().position().xy();
    ZombieController* nearest = nullptr;
    // Starting from the reach makes one comparison serve as range limit too: of zombies at 2.5 and
    // 1.2 the second wins, and one at exactly 3.0 is ignored.
    float best = kZombieReach;
    for (ZombieController* z : zombies_) {
        if (z->isDeath) continue;
        float d = (z->transform().position().xy() - at).Length();
        if (d < best) {
            best = d;
            nearest = z;
        }
    }
    if (!nearest) return false;
    h.WalkTo(nearest->transform().position().xy(), kGoal);
    return true;
}

}  // namespace game
