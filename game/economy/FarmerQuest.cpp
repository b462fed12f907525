/*
 * Draws the quest farmer's sign by matching two lists by index: the current stage's quest rows and
 * the delivered amounts in GameManager::numberQuest. Settext does the drawing; it runs at
 * creation, on the "DeliveryQuest" event between OnEnable and OnDisable, and just before a walk
 * starts. The walking is inherited: MoveToQuest calls Walk, and Route supplies the path.
 */
#include "game/economy/FarmerQuest.h"

#include "engine/core/Engine.h"
#include "engine/i18n/LocalizedText.h"
#include "game/core/DataGame.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/economy/ProduceIcon.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    // Null both for an index past the list and for an empty handle, so the sign's lists may differ
    // in length.
    return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void FarmerQuest::OnCreate() {
    FarmerWalk::OnCreate();
    // The stage's name follows a change of language.
    if (auto* label = textStage.Get()) {
        auto* term = label->GetComponent<engine::LocalizedText>();
        if (!term) term = label->gameObject().AddComponent<engine::LocalizedText>();
        // The stage counts from 0, so stage 0 is shown as 1.
        term->SetTermThen(kStageTerm, " " + std::to_string(GameManager::stage + 1));
    }
    // A sign that waits for the first delivery would stand empty until then.
    Settext();
}

void FarmerQuest::OnEnable() {
    EventManager::RegisterListener("DeliveryQuest",
                                   EventManager::Listener(this, "Settext", [this](const EventParam&) { Settext(); }));
}

void FarmerQuest::OnDisable() {
    // Event, owner and name repeat those of OnEnable, with an empty callback; change them
    // together.
    EventManager::RemoveListener("DeliveryQuest", EventManager::Listener(this, "Settext", {}));
}

void FarmerQuest::MoveToQuest() {
    Settext();
    Walk();
}

std::vector<engine::Handle<engine::Transform>> FarmerQuest::Route() const {
    auto* context = GameplayContext::Current();
    return context ? context->routeQuest : std::vector<engine::Handle<engine::Transform>>{};
}

const engine::Sprite* FarmerQuest::IconOf(int id) const { return ProduceIcon(spriteFruit, spriteAnimal, id); }

void FarmerQuest::Settext() {
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    for (size_t i = 0; i < textQuest.size(); ++i) {
        bool used = i < rows.size();
        // A row without a counter yet reads as 0 delivered, so with 5 required it shows "0 / 5"
        // and no tick.
        int delivered = i < GameManager::numberQuest.size() ? GameManager::numberQuest[i] : 0;
        engine::SpriteRenderer* icon = At(spriteQuest, i);
        if (icon) icon->gameObject().SetActive(used);
        if (auto* tick = At(checkQuest, i)) tick->SetActive(used && delivered >= rows[i].amountRequired);
        if (auto* text = At(textQuest, i))
            text->text = used ? std::to_string(delivered) + " / " + std::to_string(rows[i].amountRequired) : "";
        if (!used || !icon) continue;
        // The picture only: the sign is smaller than the board the icon tables are drawn for.
        if (const engine::Sprite* sprite = IconOf(rows[i].idFruit)) icon->sprite.image = sprite->image;
    }
}

}  // namespace game
