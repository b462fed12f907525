/*
 * Fills the quest board from the current stage's rows and the delivered amounts, and passes the
 * rows' produce ids on to the player. Settext does both in one pass, so the board and
 * PlayerController::idFruit agree after it. It must run again whenever the stage or the amounts
 * change, since nothing here listens for that.
 */
#include "game/economy/QuestStage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/economy/ProduceIcon.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void QuestStage::OnCreate() {
    // The stage's name follows a change of language.
    if (auto* label = textStage.Get()) {
        auto* term = label->GetComponent<engine::LocalizedText>();
        if (!term) term = label->gameObject().AddComponent<engine::LocalizedText>();
        term->SetTermThen(kStageTerm, " " + std::to_string(GameManager::stage + 1));
    }
    Settext();
}

const engine::Sprite* QuestStage::IconOf(int id) const { return ProduceIcon(spriteFruit, spriteAnimal, id); }

void QuestStage::Settext() {
    // An assigned player wins over the scene's; with neither, the board is still drawn and no ids
    // are published.
    PlayerController* owner = player.Get() ? player.Get() : GameplayContext::CurrentPlayer();
    const std::vector<DataQuest>& rows = DataGame::QuestsOfStage(GameManager::stage);
    for (size_t i = 0; i < textQuest.size(); ++i) {
        bool used = i < rows.size();
        int delivered = i < GameManager::numberQuest.size() ? GameManager::numberQuest[i] : 0;
        if (auto* pos = At(fruitPos, i)) pos->SetActive(used);
        // Unused rows are overwritten with -1, so an id from a stage with more rows doesn't
        // linger.
        if (owner && i < owner->idFruit.size()) owner->idFruit[i] = used ? rows[i].idFruit : -1;
        engine::SpriteRenderer* icon = At(spriteQuest, i);
        if (icon) icon->gameObject().SetActive(used);
        // Delivering more than required keeps the tick: 6 of 5 still counts as done.
        if (auto* tick = At(checkQuest, i)) tick->SetActive(used && delivered >= rows[i].amountRequired);
        if (auto* text = At(textQuest, i))
            text->text = used ? std::to_string(delivered) + " / " + std::to_string(rows[i].amountRequired) : "";
        if (!used) continue;
        if (const engine::Sprite* sprite = IconOf(rows[i].idFruit)) {
            // Takes the whole sprite, size included, whereas the screen's image below takes the
            // picture alone.
            if (icon) icon->sprite = *sprite;
            if (auto* screen = At(ImageFruitPos, i)) screen->sprite = sprite->image;
        }
    }
}

}  // namespace game
