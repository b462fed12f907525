#include "game/ui/QuestCounters.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/DataGame.h"
#include "game/core/ProduceId.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

std::string QuestCounters::IconOf(int produceId) {
    const DataPriceFruit* price = DataGame::PriceOf(produceId);
    if (!price || price->name.empty()) return "";
    return "art/produce/" + price->name + (ProduceId::IsAnimal(produceId) ? "_produce" : "") + ".svg";
}

void QuestCounters::LateUpdate() {
    auto* player = GameplayContext::CurrentPlayer();
    if (!player) return;
    shown_.resize(slots.size(), -2);
    for (size_t i = 0; i < slots.size() && i < player->idFruit.size(); ++i) {
        int id = player->idFruit[i];
        if (id == shown_[i]) continue;
        shown_[i] = id;
        std::string icon = id < 0 ? "" : IconOf(id);
        if (auto* root = slots[i].root.Get()) root->SetActive(!icon.empty());
        if (auto* img = slots[i].icon.Get()) img->sprite = icon;
    }
}

}  // namespace game
