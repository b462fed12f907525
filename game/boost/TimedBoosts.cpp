/*
 * Runs the timed boosts of a gameplay screen and decides when a harvest drops a box. Starting a
 * boost switches its effect on and calls Activate, which adds seconds and ticks at once; Tick then
 * reschedules itself every second on the screen until the time is used up, and switches the effect
 * and badge off. Four slots keep their time in timeBooster, while the coin boost uses
 * GameManager's timeBonusCoin, which OnScreenStart picks up again. CheckBoosterDrop works from two
 * timers that OnScreenUpdate advances and from a random source seeded in OnScreenStart.
 */
#include "game/boost/TimedBoosts.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boost/BoostTuning.h"
#include "game/core/GameManager.h"
#include "game/harvest/BladeController.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIGameplay.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
using GM = GameManager;

PlayerController* ThePlayer() { return GameplayContext::CurrentPlayer(); }

// Extra seconds from the skins, added to boost durations and also to the wait between skin boxes;
// a list too short to hold the entry gives 0.
float SkinBoostBonus() { return GM::increaseSkin.size() > 3 ? GM::increaseSkin[3] : 0.0f; }

template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
}  // namespace

// The name is the key under which a slot's tick is scheduled, cancelled and looked up, so each
// slot needs its own.
const char* TimedBoosts::TickName(int slot) {
    switch (slot) {
        case kCapacity:
            return "RunInvokeCapacity";
        case kMaxCapChem:
            return "RunInvokeMaxCapChem";
        case kMaxSpeed:
            return "RunInvokeMaxSpeed";
        case kIncreaseCoin:
            return "RunInvokeIncreaseCoin";
        default:
            return "RunInvokeIncreaseSkin";
    }
}

// Fractions are cut off and minutes wrap at the hour: 75.9 gives 01:15, and 3725 gives 02:05.
std::string TimedBoosts::TimeText(float seconds) {
    float t = seconds > 0 ? seconds : 0.0f;
    int minutes = (static_cast<int>(t) / 60) % 60;
    int rest = static_cast<int>(std::fmod(t, 60.0f));
    char out[16];
    std::snprintf(out, sizeof out, "%02d:%02d", minutes, rest);
    return out;
}

TimedBoosts* TimedBoosts::Of(const UIGameplay& screen) { return screen.gameObject().GetComponent<TimedBoosts>(); }

float& TimedBoosts::TimeOf(int slot) { return slot == kIncreaseCoin ? GM::timeBonusCoin : timeBooster[slot]; }

// Tick keeps one call pending while a boost lasts, so a pending call is what marks the slot as
// running.
bool TimedBoosts::IsRunning(int slot) const { return host_.IsInvoking(TickName(slot)); }

void TimedBoosts::OnScreenStart() {
    constexpr std::uint64_t kStream = 0x9E3779B97F4A7C15ull;
    // Mixing in the stage gives stages different draws, while the same engine seed and stage
    // repeat theirs. The + 1 keeps stage 0 from cancelling the constant.
    random_.Seed(host_.engine().seed() ^ (kStream * static_cast<std::uint64_t>(GM::stage + 1)));
    if (GM::timeBonusCoin > 0) {
        ShowBadge(kIncreaseCoin, true);
        GM::isIncreaseCoin = true;
        // Resumes the remaining coin time without adding any.
        RunInvokeIncreaseCoin();
    } else {
        GM::isIncreaseCoin = false;
    }
    for (int id : {0, 1, 2}) listBoosterDrop.push_back(id);
}

void TimedBoosts::OnScreenUpdate(float dt) {
    timeSkinBooster += dt;
    timeDropBooster += dt;
}

// Here t must be the same variable TimeOf returns for the slot, since later ticks read it from
// there. Time accumulates: 30 seconds left plus 45 shows 01:15.
void TimedBoosts::Activate(int slot, float& t, float add) {
    ShowBadge(slot, true);
    t += add;
    // Without this, the tick already pending would go on beside the new chain and the time would
    // run down too fast.
    host_.CancelInvoke(TickName(slot));
    Tick(slot, t);
}

// The coin boost gets no skin bonus. A slot without a tuning entry has a base of 0.
float TimedBoosts::Duration(int slot) const {
    float base = slot < static_cast<int>(timeUpgradeBooster.size()) ? timeUpgradeBooster[slot] : 0.0f;
    return slot == kIncreaseCoin ? base : base + SkinBoostBonus();
}

void TimedBoosts::PlayerConInfiniteCapacity() {
    // The effect goes on before Activate, because a duration of 0 makes the first tick switch it
    // off again at once.
    if (auto* p = ThePlayer()) p->InfiniteCapacity();
    Activate(kCapacity, timeBooster[kCapacity], Duration(kCapacity));
}

void TimedBoosts::BladeConMaxCapChem() {
    if (auto* b = host_.bladeCon.Get()) b->MaxCapChem();
    Activate(kMaxCapChem, timeBooster[kMaxCapChem], Duration(kMaxCapChem));
}

void TimedBoosts::JoytickMaxSpeed() {
    if (auto* j = host_.joytickCon.Get()) j->MaxSpeed();
    Activate(kMaxSpeed, timeBooster[kMaxSpeed], Duration(kMaxSpeed));
}

void TimedBoosts::VideoSuccessIncreaseCoin() {
    GM::isIncreaseCoin = true;
    Activate(kIncreaseCoin, GM::timeBonusCoin, Duration(kIncreaseCoin));
}

void TimedBoosts::JoytickChangeSkinFollowID(int _idSkin, int _pos) {
    if (auto* img = imgSkin.Get(); img && _pos >= 0 && _pos < static_cast<int>(spriteSkin.size()))
        img->sprite = spriteSkin[_pos];
    if (auto* j = host_.joytickCon.Get()) j->ChangeSkinBooster(_idSkin);
    Activate(kSkin, timeBooster[kSkin], timeMaxDropSkinBooster);
}

void TimedBoosts::RunInvokeCapacity() { Tick(kCapacity, timeBooster[kCapacity]); }
void TimedBoosts::RunInvokeMaxCapChem() { Tick(kMaxCapChem, timeBooster[kMaxCapChem]); }
void TimedBoosts::RunInvokeMaxSpeed() { Tick(kMaxSpeed, timeBooster[kMaxSpeed]); }
void TimedBoosts::RunInvokeIncreaseCoin() { Tick(kIncreaseCoin, GM::timeBonusCoin); }
void TimedBoosts::RunInvokeIncreaseSkin() { Tick(kSkin, timeBooster[kSkin]); }

// Shows the time before taking a second off, so 45 reads 00:45 at once, and the boost ends on the
// tick 45 seconds later.
void TimedBoosts::Tick(int slot, float& t) {
    if (auto* text = At(textTimeBooster, slot)) text->text = TimeText(t);
    if (t > 0) {
        t -= 1;
        // The callback looks the time up again by slot, so seconds added meanwhile count.
        host_.Invoke(TickName(slot), 1.0f, [this, slot] { Tick(slot, TimeOf(slot)); });
        return;
    }
    host_.CancelInvoke(TickName(slot));
    // A duration with a fraction of a second ends a little below zero; the next activation starts
    // from nothing rather than owing that fraction.
    t = 0;
    SwitchOff(slot);
    ShowBadge(slot, false);
}

void TimedBoosts::SwitchOff(int slot) {
    switch (slot) {
        case kCapacity:
            if (auto* p = ThePlayer()) p->Endcapacity();
            break;
        case kMaxCapChem:
            if (auto* b = host_.bladeCon.Get()) b->EndMaxCapChem();
            break;
        case kMaxSpeed:
            if (auto* j = host_.joytickCon.Get()) j->EndMaxSpeed();
            break;
        case kIncreaseCoin:
            GM::isIncreaseCoin = false;
            break;
        default:
            if (auto* j = host_.joytickCon.Get()) j->EndChangeSkinBooster();
            break;
    }
}

void TimedBoosts::ShowBadge(int slot, bool shown) {
    if (auto* eff = At(effBooster, slot)) eff->SetActive(shown);
    auto* badge = At(bgBooster, slot);
    // A badge already in the wanted state needs no new layout, as when a running boost is
    // extended.
    if (!badge || badge->activeSelf() == shown) return;
    badge->SetActive(shown);
    Restack();
}

// Packs the visible badges into the places from the top, in slot order. With slots 0 and 2
// running, slot 2 has the second place; when slot 1 starts, it takes that place and slot 2 moves
// down to the third.
void TimedBoosts::Restack() {
    size_t place = 0;
    for (auto& h : bgBooster) {
        auto* badge = h.Get();
        if (!badge || !badge->activeSelf() || place >= badgePlaces.size()) continue;
        if (auto* rect = badge->GetComponent<engine::RectTransform>()) rect->anchoredPosition = badgePlaces[place];
        ++place;
    }
}

// Owning either skin, at a level above 0, stops both kinds of skin box from dropping.
bool TimedBoosts::CheckHaveSkin() const {
    auto owned = [](int skin) { return skin < static_cast<int>(GM::levelSkin.size()) && GM::levelSkin[skin] > 0; };
    return owned(7) || owned(9);
}

void TimedBoosts::CheckBoosterDrop(engine::Vec3 pos) {
    auto& random = random_;
    bool skin = false;
    // This draw comes before the wait between boxes is checked, so it uses up a random number even
    // when nothing drops. Moving it would change the sequence a seed gives.
    if (GM::key_stage != 0 && !CheckHaveSkin() && timeSkinBooster >= timeMaxDropSkinBooster + SkinBoostBonus())
        skin = random.Range(0, 2) == 1;
    if (timeDropBooster < timeMaxDropBooster) return;

    engine::GameObject* box = nullptr;
    if (skin && !skinBoosterDrop.empty()) {
        const std::string& path = skinBoosterDrop[random.Range(0, static_cast<int>(skinBoosterDrop.size()))];
        box = host_.engine().Instantiate(path, pos, 0);
        // Only a skin box restarts this timer; ordinary boxes leave it running.
        timeSkinBooster = 0;
    } else if (!listBoosterDrop.empty()) {
        int index = random.Range(0, static_cast<int>(listBoosterDrop.size()));
        // A new player's first box is always the blade power one, whatever the draw.
        if (GM::countTimeBooster == 0 && listBoosterDrop.size() > 1) {
            GM::countTimeBooster = 1;
            // Position 1 of listBoosterDrop holds id 1, the blade box, as OnScreenStart fills the
            // list with 0, 1, 2.
            index = 1;
        }
        int id = listBoosterDrop[index];
        if (id >= 0 && id < static_cast<int>(boosterDrop.size()))
            box = host_.engine().Instantiate(boosterDrop[id], pos, 0);
    }
    if (box) {
        auto& r = random;
        // Braces evaluate left to right, so x is always drawn before y and a seed gives the same
        // landing spot.
        engine::Vec3 landing{pos.x + r.Range(-1.0f, 1.0f), pos.y + r.Range(-0.6f, 0.4f), 0};
        engine::Tweens::Jump(box->transform(), landing, 3, 1, 0.4f).SetEase(engine::Ease::OutSine);
    }
    timeDropBooster = 0;
}

}  // namespace game
