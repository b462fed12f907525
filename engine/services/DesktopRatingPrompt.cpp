#include "engine/services/DesktopRatingPrompt.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/io/JsonFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace engine {

RatingSettings RatingSettings::Load(const std::filesystem::path& file) {
    JsonReader r = JsonFile::Load(file);
    r.AllowOnly({"storeAppId", "supportEmail"});
    return {r["storeAppId"].String(), r["supportEmail"].String()};
}

namespace {
struct Choice {
    RatingAnswer answer;
    const char* label;
};
constexpr Choice kChoices[] = {{RatingAnswer::Rate, "Rate now"},
                               {RatingAnswer::Feedback, "Send feedback"},
                               {RatingAnswer::Postpone, "Later"},
                               {RatingAnswer::Refuse, "No, thanks"}};
}  // namespace

void DesktopRatingPrompt::Show(std::function<void(RatingAnswer)> answered) {
    if (panel_.Get()) return;
    answered_ = std::move(answered);
    Engine& engine = Engine::Current();
    GameObject* canvas = ui::MakeCanvas(nullptr, "RatingPrompt", kSortingOrder);
    // Survives a scene change while it is open.
    engine.KeepAcrossLoads(canvas);
    panel_ = canvas;
    ui::AddImage(ui::MakeFull(canvas, "Shade"), "", Color{0, 0, 0, 0.55f});
    GameObject* box = ui::MakeRect(canvas, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {820, 760});
    ui::AddImage(box, "", Color{0.98f, 0.95f, 0.88f, 1});
    ui::AddText(ui::MakeRect(box, "Title", {0.5f, 1}, {0.5f, 1}, {0, -90}, {760, 120}), "Enjoying the game?", 54,
                Color{0.2f, 0.14f, 0.08f, 1});
    float y = -230;
    for (const Choice& c : kChoices) {
        GameObject* row = ui::MakeRect(box, c.label, {0.5f, 1}, {0.5f, 1}, {0, y}, {620, 110});
        ui::AddImage(row, "", Color{0.36f, 0.62f, 0.28f, 1});
        ui::AddText(ui::MakeFull(row, "Label"), c.label, 42);
        RatingAnswer answer = c.answer;
        ui::AddButton(row)->onClick = [this, answer] { Answer(answer); };
        y -= 130;
    }
}

void DesktopRatingPrompt::Answer(RatingAnswer answer) {
    GameObject* open = panel_.Get();
    if (!open) return;
    open->engine().Destroy(open);
    panel_.Reset();
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (answered) answered(answer);
}

}  // namespace engine
