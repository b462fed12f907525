// The screen's boost operations, kept with the boosts so the screen names none of the boost
// feature's types. A screen the feature did not wire has no slots: its boosts do nothing.

#include "game/boost/TimedBoosts.h"
#include "game/ui/UIGameplay.h"

namespace game {

namespace {
template <class Fn>
void WithBoosts(const UIGameplay& screen, Fn fn) {
    if (auto* b = TimedBoosts::Of(screen)) fn(*b);
}
}  // namespace

void UIGameplay::CheckBoosterDrop(engine::Vec3 pos) {
    WithBoosts(*this, [pos](TimedBoosts& b) { b.CheckBoosterDrop(pos); });
}
bool UIGameplay::CheckHaveSkin() const {
    auto* b = TimedBoosts::Of(*this);
    return b && b->CheckHaveSkin();
}
void UIGameplay::PlayerConInfiniteCapacity() {
    WithBoosts(*this, [](TimedBoosts& b) { b.PlayerConInfiniteCapacity(); });
}
void UIGameplay::BladeConMaxCapChem() {
    WithBoosts(*this, [](TimedBoosts& b) { b.BladeConMaxCapChem(); });
}
void UIGameplay::JoytickMaxSpeed() {
    WithBoosts(*this, [](TimedBoosts& b) { b.JoytickMaxSpeed(); });
}
void UIGameplay::VideoSuccessIncreaseCoin() {
    WithBoosts(*this, [](TimedBoosts& b) { b.VideoSuccessIncreaseCoin(); });
}
void UIGameplay::JoytickChangeSkinFollowID(int _idSkin, int _pos) {
    WithBoosts(*this, [_idSkin, _pos](TimedBoosts& b) { b.JoytickChangeSkinFollowID(_idSkin, _pos); });
}
void UIGameplay::RunInvokeCapacity() {
    WithBoosts(*this, [](TimedBoosts& b) { b.RunInvokeCapacity(); });
}
void UIGameplay::RunInvokeMaxCapChem() {
    WithBoosts(*this, [](TimedBoosts& b) { b.RunInvokeMaxCapChem(); });
}
void UIGameplay::RunInvokeMaxSpeed() {
    WithBoosts(*this, [](TimedBoosts& b) { b.RunInvokeMaxSpeed(); });
}
void UIGameplay::RunInvokeIncreaseCoin() {
    WithBoosts(*this, [](TimedBoosts& b) { b.RunInvokeIncreaseCoin(); });
}
void UIGameplay::RunInvokeIncreaseSkin() {
    WithBoosts(*this, [](TimedBoosts& b) { b.RunInvokeIncreaseSkin(); });
}

}  // namespace game
