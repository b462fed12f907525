#include "game/boss/BossBotSkill.h"

#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "game/boss/BossController.h"
#include "game/player/PlayerController.h"
#include "game/wiring/BotHands.h"

namespace game {

namespace {
// A boss this close is fought (about a screen away).
constexpr float kBossReach = 14.0f;
// The boss's body stands above its feet: the ring is aimed at its middle.
constexpr float kBossBody = 1.2f;
}  // namespace

BotSkill BossBotSkill::Skill() {
    return {"boss", {kGoal}, [](BotSkillHooks& hooks) {
                auto skill = std::make_shared<BossBotSkill>();
                hooks.AddStep(kWatchStep, "boss watch", [skill](BotHands& h) {
                    skill->Watch(h);
                    return BotTurn::Pass;
                });
                hooks.AddErrand(kFightErrand, "boss fight", [skill](BotHands& h) { return skill->Fight(h); });
                hooks.OnFrame([skill](BotHands& h, double seconds) { skill->Count(h, seconds); });
            }};
}

void BossBotSkill::Watch(BotHands& h) {
    char line[160];
    const double now = h.now();
    BossController* boss = h.engine().FindFirst<BossController>();
    if (boss_.Get() != boss || (tracking_ && !boss)) {
        if (tracking_) {
            const char* how = dead_ ? "killed" : leaving_ ? "escaped" : "left with the stage";
            std::snprintf(line, sizeof line, "bot: boss %s at %.1f s (on the field %.1f s, fought %.1f s)", how, now,
                          now - since_, fought_);
            h.Log(line);
        }
        boss_ = boss;
        tracking_ = boss != nullptr;
        since_ = now;
        fought_ = 0;
        dead_ = leaving_ = false;
        if (boss) {
            std::snprintf(line, sizeof line, "bot: boss came at %.1f s", now);
            h.Log(line);
        }
    }
    if (boss) {
        dead_ = boss->IsDead();
        leaving_ = boss->isDisAppear;
    }
}

bool BossBotSkill::Fight(BotHands& h) {
    PlayerController* player = h.player();
    // The stage is done once the exit shows: no more fights then; nor with the blades put away for a
    // full storage.
    if (!player || h.load().exitShown || player->isFull) return false;
    auto* boss = boss_.Get();
    if (!boss || boss->IsDead() || boss->isDisAppear) return false;
    engine::Vec2 at = player->transform().position().xy();
    engine::Vec2 b = boss->transform().position().xy() + engine::Vec2{0, kBossBody};
    if ((b - at).Length() >= kBossReach) return false;
    h.WalkTo(b, kGoal);
    fought_ += h.engine().time().unscaledDeltaTime;
    return true;
}

void BossBotSkill::Count(BotHands& h, double seconds) const {
    if (tracking_) h.Tally("boss seconds", seconds);
}

}  // namespace game
