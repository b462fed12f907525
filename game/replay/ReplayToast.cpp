/*
 * Builds a canvas holding a title and a path or error text, which destroys itself once its
 * countdown runs out.
 */
#include "game/replay/ReplayToast.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

ReplayToast* ReplayToast::Show(engine::Engine& engine, bool saved, const std::string& pathOrError) {
    // A second save within the six seconds replaces the first note instead of drawing over it.
    for (ReplayToast* old : engine.FindAll<ReplayToast>()) engine.Destroy(&old->gameObject());
    engine::GameObject* canvas = engine::ui::MakeCanvas(nullptr, "ReplayToast", kSortingOrder);
    auto* toast = canvas->AddComponent<ReplayToast>();
    engine::GameObject* card =
        engine::ui::MakeRect(canvas, "Card", PanelKit::kMiddle, PanelKit::kMiddle, {0, 640}, {1000, 250});
    // Not a raycast target, so this image does not take taps meant for what lies under it.
    engine::ui::AddImage(card, "art/ui/kit/line_back.svg")->raycastTarget = false;
    PanelKit::Label(card, "Title", PanelKit::kMiddle, {0, 50}, {920, 90},
                    saved ? "Menu/Replay_Saved" : "Menu/Replay_Failed", 48);
    // A path is no word to wrap: it shrinks onto one line.
    PanelKit::FitText(card, "Where", PanelKit::kMiddle, {0, -50}, {920, 70}, pathOrError, 34);
    return toast;
}

void ReplayToast::Update() {
    left_ -= engine().time().unscaledDeltaTime;
    if (left_ <= 0) engine().Destroy(&gameObject());
}

}  // namespace game
