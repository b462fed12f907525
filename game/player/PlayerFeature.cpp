#include "game/player/PlayerFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTuning.h"
#include "game/wiring/Features.h"

namespace game {

void PlayerFeature::Register() {
    Feature f;
    f.name = "player";
    using G = engine::GameObject;
    f.areas = {
        {"Sell", [](PlayerController& p, G& area) { p.SellAtShop(area); }},
        {"Quest", [](PlayerController& p, G& board) { p.DeliveryQuest(board); }},
        {"Map", [](PlayerController& p, G&) { p.WinMap(); }},
        {"CompleteQuestMap", [](PlayerController& p, G&) { p.ShowTextCompleteQuest(); }},
        {"Bridge", [](PlayerController& p, G& bridge) { p.PayWoodBridge(bridge); }},
    };
    f.tuning = {TuningLoader::Keeping<PlayerTuning>({"joystick.json", "player.json", "camera.json"})};
    Features::Add(std::move(f));
}

}  // namespace game
