/*
 * Turns the ring each frame and, while the blades are shown, searches a circle for harvest
 * targets, picks calm or strained mode from the strongest one, and strikes when the interval has
 * run out. Modes and upgrades meet in shared values: the duration divided by the blade count is
 * the strike interval, so it has to be worked out again after either changes. Two strengths are
 * kept: crrStrength is the lasting one, while strength is the one compared with targets and is
 * overridden during max power.
 */
#include "game/harvest/BladeController.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/harvest/BladeFlickerController.h"
#include "game/harvest/IHit.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/ui/MotionGame.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
constexpr float kStrainedWalkSpeed = 0.5f;
constexpr float kTextInterval = 0.5f;

// Evolution, spin-speed, blade-count and size levels, in that order. They are read at the moment
// of the call, so a level has to be raised in the list before the matching upgrade method runs.
int E() { return GameManager::levelUpgradeBlade[0]; }
int S() { return GameManager::levelUpgradeBlade[1]; }
int N() { return GameManager::levelUpgradeBlade[2]; }
int Z() { return GameManager::levelUpgradeBlade[3]; }
}  // namespace

// Levels come from the store and may be anything up to the int limit.
int BladeController::LevelStrength() { return Saturating::Clamp(std::int64_t{15} * E() + S() + N() + Z()); }

// With 3 entries, evolution 5 gives min(5, 3) - 1 = index 2, and evolution 1 gives index 0.
BladeEvolution BladeController::Base() const {
    int e = E();
    if (e <= 0 || evolutions.empty()) return {baseCountBlade, durationBase, upDuration, 0, upSize};
    return evolutions[std::min(static_cast<size_t>(e), evolutions.size()) - 1];
}

void BladeController::OnCreate() {
    radius = kBaseRadius;
    crrStrMax = -1;
    isHide = true;
}

void BladeController::Start() {
    SetBlade();
    strength = crrStrength = LevelStrength();
    InstaceEffect();
}

void BladeController::Update() {
    float dt = engine().time().deltaTime;
    // Keeps running down while the blades are hidden or nothing is in reach, so after a long
    // enough pause a target is struck in the frame it is found.
    crrTime -= dt;
    transform().SetLocalRotation(transform().localRotation() - crrSpeedSpin * dt);
    if (!isHide) return;

    engine::Vec3 centre = transform().position();
    std::vector<engine::Collider*> found =
        engine::Physics::OverlapCircleAll(centre.xy(), radius, engine::Layers::Mask("Fruit"));
    if (found.empty()) {
        // strMax starts from 0, so -1 makes the next contact count as a change and a mode is
        // picked again.
        crrStrMax = -1;
        if (auto* cut = effCut.Get()) cut->SetActive(false);
        NormalMode();
        return;
    }

    // Targets are gathered first: a hit may deactivate or destroy others.
    std::vector<engine::Handle<engine::Component>> targets;
    strMax = 0;
    if (auto* cut = effCut.Get()) cut->SetActive(true);
    for (engine::Collider* c : found) {
        IHit* hit = c->gameObject().GetComponent<IHit>();
        if (!hit) continue;
        strMax = std::max(strMax, hit->Strength());
        // The handle holds a Component, so the IHit is cast across here and back for the strike. A
        // target destroyed by an earlier hit then resolves to null and is passed over.
        targets.emplace_back(dynamic_cast<engine::Component*>(hit));
    }

    // A mode is entered on a change of the strongest target, not on every frame, because
    // StrainedMode spawns a text each time it runs.
    if (strMax != crrStrMax) {
        crrStrMax = strMax;
        if (strMax > strength)
            StrainedMode(Saturating::Add(strMax, -std::int64_t{strength}));
        else
            NormalMode();
    }

    // Comes after the mode choice, so the interval loaded here already reflects any strain.
    if (crrTime <= 0) {
        crrTime = time;
        if (soundTrigger) soundTrigger();
        engine::Transform* player = transPlayer.Get();
        for (auto& t : targets)
            if (auto* c = t.Get(); c && player) dynamic_cast<IHit*>(c)->Thuhoach(*player, isMaxCap);
    }

    if (auto* joy = joytickCon.Get()) joy->CheckUseSkill();
}

// d is how far the strongest target exceeds the ring, at least 1. d / 4 is an integer division,
// adding one second per full 4 points: base 1.2, step 0.1, S 2 and d 9 give 1.2 - 0.2 + 2 = 3 s,
// or 0.75 s between strikes with 4 blades.
void BladeController::StrainedMode(int d) {
    BladeEvolution base = Base();
    crrDuration = base.durationBase - base.upDuration * static_cast<float>(S()) + static_cast<float>(d / 4);
    time = crrDuration / static_cast<float>(crrCountBlade);
    if (auto* joy = joytickCon.Get()) joy->speed = kStrainedWalkSpeed;
    FlickerBlade(0);
    InstaceText();
    // Divides the kept calm speed, not the current one, so successive strains do not compound: 250
    // becomes 50 at d 5.
    crrSpeedSpin = speedSpin / static_cast<float>(d);
}

// Rebuilds the values from the base and the levels instead of undoing the strain, so repeating it
// on frames without a target gives the same result.
void BladeController::NormalMode() {
    if (textScheduled_) {
        CancelInvoke("InstaceText");
        textScheduled_ = false;
    }
    BladeEvolution base = Base();
    crrDuration = base.durationBase - base.upDuration * static_cast<float>(S());
    speedSpin = crrSpeedSpin = speedBase + upSpeed * static_cast<float>(S());
    time = crrDuration / static_cast<float>(crrCountBlade);
    if (auto* joy = joytickCon.Get()) joy->ReturnSpeed();
    FlickerBlade(1);
}

// FixTime needs both the duration and the count, and SortBlade needs the count, so they come last.
void BladeController::SetBlade() {
    SetSpriteBlade();
    CalculatorDuration(S());
    CalculatorSpeed(S());
    CalculatorNumberBlade(N());
    CalculatorSize(Z());
    FixTime();
    SortBlade();
}

void BladeController::CalculatorDuration(int level) {
    BladeEvolution base = Base();
    crrDuration = base.durationBase - base.upDuration * static_cast<float>(level);
}

void BladeController::CalculatorSpeed(int level) {
    speedSpin = crrSpeedSpin = speedBase + upSpeed * static_cast<float>(level);
}

void BladeController::CalculatorNumberBlade(int level) {
    crrCountBlade = Saturating::Add(level, Base().baseCountBlade);
}

void BladeController::FixTime() { time = crrDuration / static_cast<float>(crrCountBlade); }

// Scale and radius grow by the same amount, not the same factor: base 0 and step 0.12 at level 5
// give grown 0.6, scale 1.6 and radius 1.2 + 0.6 = 1.8.
void BladeController::CalculatorSize(int level) {
    BladeEvolution base = Base();
    float grown = base.baseSize + base.upSize * static_cast<float>(level);
    float k = 1 + grown;
    transform().SetLocalScale({k, k, k});
    if (auto* eff = effCircle.Get()) eff->SetLocalScale({k, k, k});
    radius = kBaseRadius + grown;
}

void BladeController::SortBlade() {
    int n = crrCountBlade;
    for (size_t i = 0; i < blade.size(); ++i) {
        auto* b = blade[i].Get();
        if (!b) continue;
        if (static_cast<int>(i) < n) {
            b->SetActive(true);
            // Three shown blades stand at 0, 120 and 240 degrees.
            b->transform().SetRotation(360.0f / static_cast<float>(n) * static_cast<float>(i));
        } else {
            b->SetActive(false);
        }
    }
}

void BladeController::SetSpriteBlade() {
    int e = E();
    // An evolution without a sprite leaves the blades as they are, whereas Base falls back to its
    // last entry.
    if (e < 0 || e >= static_cast<int>(spriteBlade.size())) return;
    for (auto& h : blade)
        if (auto* b = h.Get())
            if (auto* s = b->GetComponent<engine::SpriteRenderer>()) s->sprite = spriteBlade[e];
}

void BladeController::InstaceEffect() {
    int id = GameManager::idEffect;
    if (id == -1) return;
    auto* holder = effCircle.Get();
    if (!holder || id < 0 || id >= static_cast<int>(allEffCircle.size())) return;
    if (holder->childCount() > 0) engine().Destroy(&holder->GetChild(0)->gameObject());
    if (auto* eff = engine().Instantiate(allEffCircle[id], holder)) {
        eff->transform().SetLocalPosition({0, 0, 0});
        eff->transform().SetLocalScale({1, 1, 1});
    }
}

// Starts from the levels rather than the current strength, so a new power replaces the old one
// instead of stacking.
void BladeController::SetStrengthSkin(int power) { strength = crrStrength = Saturating::Add(power, LevelStrength()); }

void BladeController::UpgradeSpdSpin() {
    // A spin level weighs one point in LevelStrength, so both strengths step by one to match.
    // During max power the duration and speed are left alone; EndMaxCapChem applies the new level
    // through SetBlade.
    Saturating::AddTo(crrStrength, 1);
    Saturating::AddTo(strength, 1);
    if (!isMaxCap) {
        CalculatorDuration(S());
        CalculatorSpeed(S());
    }
    FixTime();
}

void BladeController::UpgradeNumber() {
    Saturating::AddTo(crrStrength, 1);
    Saturating::AddTo(strength, 1);
    if (!isMaxCap) CalculatorNumberBlade(N());
    SortBlade();
    // One more blade shortens the interval, so this has to follow the new count.
    FixTime();
}

void BladeController::UpgradeSize() {
    Saturating::AddTo(crrStrength, 1);
    Saturating::AddTo(strength, 1);
    if (!isMaxCap) CalculatorSize(Z());
}

void BladeController::SetEvolve() {
    if (isMaxCap)
        SetSpriteBlade();
    else
        SetBlade();
}

void BladeController::MaxCapChem() {
    // crrStrength is left untouched, so EndMaxCapChem can restore it together with upgrades gained
    // meanwhile.
    strength = kMaxPowerStrength;
    isMaxCap = true;
    SetSpriteBlade();
    crrCountBlade = Base().baseCountBlade + kMaxPowerLevel;
    CalculatorDuration(kMaxPowerLevel);
    CalculatorSpeed(kMaxPowerLevel);
    CalculatorSize(kMaxPowerLevel);
    FixTime();
    SortBlade();
    // Makes the next contact choose its mode again, against the new strength.
    crrStrMax = -1;
}

void BladeController::EndMaxCapChem() {
    isMaxCap = false;
    crrStrMax = -1;
    strength = crrStrength;
    SetBlade();
}

void BladeController::FlickerBlade(int status) {
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size_t.
    size_t count = std::min(blade.size(), static_cast<size_t>(std::max(crrCountBlade, 0)));
    for (size_t i = 0; i < count; ++i) {
        auto* b = blade[i].Get();
        if (!b || !b->activeSelf()) continue;
        auto* f = b->GetComponent<BladeFlickerController>();
        if (!f) continue;
        if (status == 0)
            f->ColorNormal();
        else
            f->CancelFlicker();
    }
}

void BladeController::InstaceText() {
    if (auto* text = engine().Instantiate(textNeedUpgrade, transform().position())) {
        if (auto* player = GameplayContext::CurrentPlayer()) player->SetPosText(text->transform());
        if (auto* motion = text->GetComponent<MotionGame>()) motion->Fly();
    }
    textScheduled_ = true;
    // Repeats itself until NormalMode cancels it by this same name, so the two strings must agree.
    Invoke("InstaceText", kTextInterval, [this] { InstaceText(); });
}

void BladeController::HideBlade(bool shown) {
    isHide = shown;
    // Switched off in both directions; Update turns it on again at the next contact.
    if (auto* cut = effCut.Get()) cut->SetActive(false);
    if (auto* all = allBlade.Get()) all->gameObject().SetActive(shown);
    if (auto* eff = effCircle.Get()) eff->gameObject().SetActive(shown);
}

}  // namespace game
