/*
 * Saves the run as a replay on F9 or from a button on the pause card. Both ways lead to Save,
 * which asks the engine's recorder and shows a toast with the outcome. Update also keeps the
 * button in place, adding it whenever a card exists without one.
 */
#include "game/replay/ReplaySaver.h"

#include "engine/core/Engine.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "game/replay/ReplayToast.h"
#include "game/ui/PauseController.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

void ReplaySaver::Add(engine::Engine& engine) { engine.CreateObject("ReplaySaver")->AddComponent<ReplaySaver>(); }

bool ReplaySaver::Save(engine::Engine& engine) {
    auto* recorder = engine.GetSystem<engine::ReplayRecorder>();
    // False means nothing was requested and no toast will follow; true means only that the save
    // was asked for, as the result comes through the callback.
    if (!recorder || !recorder->CanSave()) return false;
    recorder->RequestSave([&engine](bool ok, const std::string& where) { ReplayToast::Show(engine, ok, where); });
    return true;
}

void ReplaySaver::AddPauseEntry() {
    PauseController* pause = PauseController::Instance();
    engine::GameObject* card = pause ? pause->card.Get() : nullptr;
    if (!card) return;
    // Update comes here each time it runs, so without this search by name the buttons would pile
    // up on the card.
    for (engine::Transform* child : card->transform().children())
        if (child->gameObject().name() == kEntry) return;
    // Well below the card's panel, on the shade: the panel keeps its texts and the tutorial's hint under it stays in
    // view.
    engine::Button* entry = PanelKit::ArtButton(card, kEntry, PanelKit::kMiddle, {0, -640}, {640, 150},
                                                "art/ui/button_blue.svg", "Menu/Replay_Save", PanelKit::kOnButton);
    entry->onClick = [] {
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) Save(*e);
    };
}

void ReplaySaver::Update() {
    AddPauseEntry();
    auto* input = engine().GetSystem<engine::InputSystem>();
    if (input && input->GetKeyDown(engine::Key::F9)) Save(engine());
}

}  // namespace game
