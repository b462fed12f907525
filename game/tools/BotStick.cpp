#include "game/tools/BotStick.h"

#include <algorithm>

#include "engine/ui/InputSystem.h"
#include "game/wiring/BotView.h"

namespace game {

namespace {
// Less headway than this in a check period counts as stuck.
constexpr float kHeadway = 0.25f;
constexpr double kCheckSeconds = 1.0;
constexpr double kSidestepSeconds = 0.7;
// Sidesteps to one side before the other is tried; the longest is this many times the first.
constexpr int kSidestepsOneWay = 5;
constexpr int kSidestepMaxFactor = 4;
// Coming this much nearer the point ends the run of sidesteps.
constexpr float kGainedGround = 1.5f;
}  // namespace

void BotStick::Reset(engine::Vec2 from, double now) {
    lastPos_ = from;
    lastCheck_ = now;
    sidestepUntil_ = -1;
    stuckCount_ = 0;
}

void BotStick::Steer(engine::InputSystem& input, engine::Vec2 from, engine::Vec2 point, bool standOnArrival,
                     double now) {
    engine::Vec2 to = point - from;
    if (to.Length() < BotView::kArrived && standOnArrival) {
        Release(input);
        lastPos_ = from;
        lastCheck_ = now;
        return;
    }
    if (now - lastCheck_ >= kCheckSeconds) {
        float left = to.Length();
        if (stuckCount_ > 0 &&
            ((point - stuckPoint_).Length() > kGainedGround || left < stuckDistance_ - kGainedGround))
            stuckCount_ = 0;
        const bool moved = (from - lastPos_).Length() >= kHeadway;
        if (!moved && now < sidestepUntil_) {
            // Blocked sideways too (a corner, the map's edge): the other side from here on.
            sidestepSide_ = -sidestepSide_;
        } else if (!moved) {
            if (stuckCount_ == 0) {
                stuckDistance_ = left;
                stuckPoint_ = point;
            } else if (stuckCount_ % kSidestepsOneWay == 0) {
                sidestepSide_ = -sidestepSide_;
            }
            ++stuckCount_;
            sidestepUntil_ = now + kSidestepSeconds * std::min(stuckCount_, kSidestepMaxFactor);
        }
        lastPos_ = from;
        lastCheck_ = now;
    }
    engine::Vec2 dir = to.Length() > 0 ? to.Normalized() : engine::Vec2{0, 1};
    if (now < sidestepUntil_) dir = engine::Vec2{-dir.y, dir.x} * static_cast<float>(sidestepSide_);
    input.InjectLeftStick(dir);
    pushing_ = true;
}

void BotStick::Release(engine::InputSystem& input) {
    if (!pushing_) return;
    input.InjectLeftStick({0, 0});
    pushing_ = false;
}

}  // namespace game
