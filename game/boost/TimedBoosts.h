#pragma once

// The five timed boosts of the gameplay screen: the boost feature's wiring puts one on the screen's
// object, and the screen's boost operations come here. Each slot's remaining seconds, its badge with a countdown
// ticking once a second, switching the boost on and off, and the rule that drops booster boxes on the field at
// harvests.
//
// Slots: 0 unlimited storage, 1 blade max-power, 2 top walking speed, 3 coins on sales, 4 borrowed
// skin. Slot 3 keeps its time in GameManager::timeBonusCoin, so it carries over to the next stage's
// screen; the others end with the screen.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/boost/BoostTuning.h"
#include "game/ui/ScreenPart.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UIGameplay;

class TimedBoosts : public engine::Component, public ScreenPart {
  public:
    enum Slot { kCapacity = 0, kMaxCapChem = 1, kMaxSpeed = 2, kIncreaseCoin = 3, kSkin = 4 };
    static constexpr int kSlots = 5;

    // The countdowns are scheduled on the screen, under the screen's tick names.
    explicit TimedBoosts(UIGameplay& host) : host_(host) {}
    // The boosts on this screen's object, if the boost feature put them there.
    static TimedBoosts* Of(const UIGameplay& screen);
    // Its names refer into its own tuning.
    TimedBoosts(const TimedBoosts&) = delete;
    TimedBoosts& operator=(const TimedBoosts&) = delete;

    // Time left per slot; the coin boost's entry is unused, its time is GameManager's.
    std::vector<float> timeBooster = std::vector<float>(kSlots, 0.0f);
    // The designers' durations and drop intervals, as the wiring hands them over.
    BoostTuning tuning;
    // Seconds each activation of slots 0 to 3 adds.
    std::vector<float>& timeUpgradeBooster = tuning.timeUpgradeBooster;
    // Per slot: its countdown, and the badge that shows while it runs.
    std::vector<engine::Handle<engine::Text>> textTimeBooster;
    std::vector<engine::Handle<engine::GameObject>> bgBooster;
    // The icon of the borrowed-skin badge, and the face it shows per skin box (skins 7 and 9).
    engine::Handle<engine::Image> imgSkin;
    std::vector<std::string> spriteSkin;
    // Seconds since the last box and the last skin box.
    float timeDropBooster = 0;
    float timeSkinBooster = 0;
    float& timeMaxDropBooster = tuning.timeMaxDropBooster;
    // Also how long a borrowed skin is worn.
    float& timeMaxDropSkinBooster = tuning.timeMaxDropSkinBooster;
    // Box templates by booster id (0 to 2), and the skin boxes.
    std::vector<std::string> boosterDrop;
    std::vector<std::string> skinBoosterDrop;
    // The booster ids a box may offer.
    std::vector<int> listBoosterDrop;
    // Per slot, what the farmer wears while it runs, so the boost shows on the field too.
    std::vector<engine::Handle<engine::GameObject>> effBooster;
    // Where the shown badges stack, first to last; a badge keeps its place until it is shown again.
    std::vector<engine::Vec2> badgePlaces;

    // The screen's start: the coin boost carries on if time is left, and the drop list is filled.
    void OnScreenStart() override;
    // The screen's frame: both drop clocks grow.
    void OnScreenUpdate(float dt) override;

    void PlayerConInfiniteCapacity();
    void BladeConMaxCapChem();
    void JoytickMaxSpeed();
    void VideoSuccessIncreaseCoin();
    void JoytickChangeSkinFollowID(int _idSkin, int _pos);

    void RunInvokeCapacity();
    void RunInvokeMaxCapChem();
    void RunInvokeMaxSpeed();
    void RunInvokeIncreaseCoin();
    void RunInvokeIncreaseSkin();

    void CheckBoosterDrop(engine::Vec3 pos);
    bool CheckHaveSkin() const;

    bool IsRunning(int slot) const;
    // What the drops draw from: a stream of their own, seeded from the run's seed and the stage, so
    // the boxes leave every other draw of a seeded run (fields, zombies, bosses) as it was.
    engine::Random& random() { return random_; }
    // "mm:ss" of a remaining time; the minutes wrap at 60.
    static std::string TimeText(float seconds);
    // The tick name of a slot ("RunInvokeCapacity"), as scheduled on the screen.
    static const char* TickName(int slot);

  private:
    // One countdown tick of a slot whose remaining time is `t`.
    void Tick(int slot, float& t);
    // Starts or lengthens a slot: its badge shows and a single countdown runs from now.
    void Activate(int slot, float& t, float add);
    // What one activation of a slot adds: its base time plus the worn skin's boost bonus (none for
    // the coin boost, whose video pays a fixed time).
    float Duration(int slot) const;
    void SwitchOff(int slot);
    void ShowBadge(int slot, bool shown);
    void Restack();
    float& TimeOf(int slot);

    UIGameplay& host_;
    engine::Random random_;
};

}  // namespace game
