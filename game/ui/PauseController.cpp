/*
 * Stops play behind a card and lets it go on at the next press. Build makes the card hidden and
 * ties its button to Resume; Update reads the keys and the pad, and a lost focus calls Pause
 * directly. Pause and Resume change paused_ first and then call ApplyTimeScale, which joins it
 * with the static gameShown_, so ending one reason does not restart time while the other holds.
 */
#include "game/ui/PauseController.h"

#include "engine/core/Engine.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SaveGameController.h"
#include "game/ui/FocusRoots.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kShade{0.02f, 0.04f, 0.02f, 0.6f};
constexpr Color kCard{1, 0.97f, 0.86f, 1};
constexpr Color kInk{0.30f, 0.18f, 0.06f, 1};

// The text takes no raycasts, so a tap on it reaches the button on the card behind.
Text* CardText(GameObject* card, const std::string& name, Vec2 at, Vec2 size, float fontSize, const char* term) {
    GameObject* o = ui::MakeRect(card, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    Text* t = ui::AddText(o, "", fontSize, kInk);
    t->raycastTarget = false;
    o->AddComponent<LocalizedText>()->term = term;
    return t;
}
}  // namespace

PauseController* PauseController::Build(GameObject& root) {
    root.AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    GameObject* card = ui::MakeFull(&root, "PauseCard");
    ui::AddImage(card, "", kShade);
    auto* controller = root.AddComponent<PauseController>();
    Handle<PauseController> self(controller);
    // The button covers the full screen, and the panel, bars and texts let presses through, so a
    // tap anywhere resumes. The handle keeps the callback from using a controller that is gone.
    ui::AddButton(card)->onClick = [self] {
        if (auto* p = self.Get()) p->Resume();
    };
    GameObject* panel = ui::MakeRect(card, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {880, 600});
    ui::AddImage(panel, "art/ui/panel.svg", kCard)->raycastTarget = false;
    // The pause sign: two upright bars.
    for (float x : {-38.0f, 38.0f}) {
        // Bars 44 wide centred at -38 and 38 leave a gap of 76 - 44 = 32 between them.
        GameObject* bar = ui::MakeRect(panel, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 150}, {44, 130});
        ui::AddImage(bar, "", kInk)->raycastTarget = false;
    }
    CardText(panel, "Title", {0, 0}, {720, 130}, 104, "Menu/Paused");
    CardText(panel, "Hint", {0, -150}, {680, 120}, 44, "Menu/Paused_Hint");
    card->SetActive(false);
    controller->card = card;
    // The keys' and the pad's focus is chosen beside the pause: both live for the whole run.
    root.AddComponent<FocusRoots>();
    return controller;
}

// A second controller destroys its own object and returns before it touches the shared state, so
// the first stays in charge.
void PauseController::OnCreate() {
    if (PauseController* other = instance_.Get(); other && other != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance_ = this;
    // Static, so a value left by an earlier controller would otherwise carry over.
    gameShown_ = true;
    engine().KeepAcrossLoads(&gameObject());
}

// A destroyed duplicate must not clear the handle to the controller that stays.
void PauseController::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

bool PauseController::InPlay() const { return engine().activeScene().name() == kPlayScene; }

// A repeated call, or one outside the play scene, returns before the save.
void PauseController::Pause() {
    if (paused_ || !InPlay()) return;
    paused_ = true;
    // Update takes no press as a resume in this frame, even when Pause was called before it ran.
    pausedFrame_ = engine().time().frameCount;
    if (auto* c = card.Get()) c->SetActive(true);
    ApplyTimeScale(engine());
    // A player who pauses may walk away and close the window or the laptop: keep the run as it stands.
    SaveGameController::SaveGame();
}

void PauseController::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (auto* c = card.Get()) c->SetActive(false);
    ApplyTimeScale(engine());
}

// Regaining the focus does not resume; that takes a press.
void PauseController::OnApplicationFocus(bool focused) {
    if (!focused) Pause();
}

void PauseController::Update() {
    if (auto* input = engine().GetSystem<InputSystem>()) {
        // Esc backs out of an open panel first; it pauses only over the bare field.
        auto* focus = engine().GetSystem<FocusNavigator>();
        const bool esc = input->GetKeyDown(Key::Escape) && !(focus && focus->cancelTaken());
        if (!paused_ && (esc || input->GetKeyDown(Key::P) || input->GetPadButtonDown(PadButton::Start)))
            Pause();
        else if (paused_ && pausedFrame_ != engine().time().frameCount &&
                 (input->AnyKeyDown() || input->AnyPadButtonDown()))
            Resume();
    }
    // The card belongs to play; another scene starts without it.
    if (paused_ && !InPlay()) Resume();
}

void PauseController::GameShown(Engine& engine, bool shown) {
    gameShown_ = shown;
    ApplyTimeScale(engine);
}

// Gives 1 only when the game is shown and no controller is paused. With no controller at all,
// gameShown_ alone decides.
void PauseController::ApplyTimeScale(Engine& engine) {
    PauseController* p = instance_.Get();
    engine.SetTimeScale(gameShown_ && !(p && p->paused_) ? 1.0f : 0.0f);
}

}  // namespace game
