#include "game/player/TutorialChat.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/WorldCanvas.h"

namespace game {

void TutorialChat::SetTerm(const char* term) {
    auto* text = textChat.Get();
    auto* loc = engine().GetService<engine::Localization>();
    if (text) text->text = loc ? loc->GetText(term) : term;
}

void TutorialChat::SetTextHarvest() { SetTerm("Notification/Tutorial_Harvest"); }
void TutorialChat::SetTextDeliveryQuest() { SetTerm("Notification/Tutorial_DeliveryQuest"); }
void TutorialChat::SetTextDeliveryShop() { SetTerm("Notification/Tutorial_DeliveryShop"); }

void TutorialChat::RegisterTemplate(engine::Engine& engine) {
    engine.templates().Register(kTemplate, [](engine::GameObject& root) {
        using namespace engine;
        // A bubble in world space above the farmer's head, under the floating popups.
        GameObject* canvas = ui::MakeCanvas(&root, "Bubble", PopupTemplates::kSortingOrder - 2);
        auto* place = canvas->AddComponent<WorldCanvas>();
        GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, {520, 190});
        place->content = content->GetComponent<RectTransform>();
        ui::AddImage(ui::MakeFull(content, "Back"), "art/ui/speech_bubble.svg")->raycastTarget = false;
        GameObject* label = ui::MakeRect(content, "Text", {0, 0}, {1, 1}, {0, 18}, {-60, -70});
        auto* text = ui::AddText(label, "", 40, Color{0.22f, 0.16f, 0.10f, 1});
        root.AddComponent<TutorialChat>()->textChat = text;
    });
}

}  // namespace game
