#pragma once

// The blade ring around the player: lays the blades out, turns them, grows with the blade
// upgrades, and every so often strikes whatever harvest target lies inside its circle. A target
// stronger than the ring strains it (slower, red blades, a slowed player, "need upgrade" texts);
// the max-power booster lifts it to level 5 and a strength nothing reaches.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/PopupTemplates.h"

namespace game {

class JoytickController;

// The ring's base values from one evolution on: the levels restart at 0 when the blades evolve,
// so the bases rise to keep the new ring stronger than the old one at its top levels.
struct BladeEvolution {
    int baseCountBlade = 2;
    float durationBase = 1;
    float upDuration = 0;
    // Added to the ring's scale and radius before the size levels.
    float baseSize = 0;
    float upSize = 0;
};

class BladeController : public engine::Component {
  public:
    static constexpr float kBaseRadius = 1.2f;
    static constexpr int kMaxPowerLevel = 5;
    static constexpr int kMaxPowerStrength = 100000;

    float radius = kBaseRadius;
    float time = 0;
    std::vector<engine::Handle<engine::GameObject>> blade;
    engine::Handle<engine::Transform> transPlayer;
    engine::Handle<engine::Transform> allBlade;
    engine::Handle<engine::Transform> effCircle;
    std::string textNeedUpgrade = PopupTemplates::kTextNeedUpgrade;
    engine::Handle<engine::GameObject> effCut;
    std::vector<engine::Sprite> spriteBlade;
    int crrStrength = 0;
    int strength = 0;
    int strMax = 0;
    int crrStrMax = -1;
    int crrCountBlade = 0;
    float crrDuration = 0;
    float crrTime = 0;
    float speedSpin = 0;
    float speedBase = 0;
    float upSpeed = 0;
    float durationBase = 0;
    float upDuration = 0;
    int baseCountBlade = 0;
    float upSize = 0;
    // Entry k holds from evolution k + 1 on, the last for every evolution after it; evolution 0,
    // and every evolution while the list is empty, uses the fields above.
    std::vector<BladeEvolution> evolutions;
    engine::Handle<JoytickController> joytickCon;
    std::vector<std::string> allEffCircle;
    float crrSpeedSpin = 0;
    bool isMaxCap = false;
    // True while the blades are shown.
    bool isHide = true;
    // The cut sound; the scene points it at the audio controller. Empty: silent.
    std::function<void()> soundTrigger;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    void SetBlade();
    void CalculatorDuration(int level);
    void CalculatorSpeed(int level);
    void CalculatorNumberBlade(int level);
    void FixTime();
    void CalculatorSize(int level);
    void SortBlade();
    void SetSpriteBlade();
    void InstaceEffect();
    void SetStrengthSkin(int power);
    void UpgradeSpdSpin();
    void UpgradeNumber();
    void UpgradeSize();
    void SetEvolve();
    void MaxCapChem();
    void EndMaxCapChem();
    void NormalMode();
    // The base values in force at the current evolution level.
    BladeEvolution Base() const;
    // 0 starts the flicker of every shown blade, anything else stops it.
    void FlickerBlade(int status);
    void InstaceText();
    // true shows the blades, false puts them away.
    void HideBlade(bool isHide);

  private:
    void StrainedMode(int d);
    static int LevelStrength();

    // Set while the "need upgrade" text may be scheduled again, so the calm frames skip the cancel.
    bool textScheduled_ = false;
};

}  // namespace game
