/*
 * Adds the player to the game's feature list, tying named areas to PlayerController calls and
 * supplying the tuning files and the bot skill.
 */
#include "game/player/PlayerFeature.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerBotSkill.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTuning.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

void PlayerFeature::Register() {
    Feature f;
    f.name = "player";
    using C = GameplayContext;
    using G = engine::GameObject;
    // Each handler asks the context for the player when it is called and does nothing while there
    // is none, so registering needs no player yet.
    f.areas = {
        {"Sell",
         [](C& c, G& area) {
             if (auto* p = c.player.Get()) p->SellAtShop(area);
         }},
        {"Quest",
         [](C& c, G& board) {
             if (auto* p = c.player.Get()) p->DeliveryQuest(board);
         }},
        {"Map",
         [](C& c, G&) {
             if (auto* p = c.player.Get()) p->WinMap();
         }},
        {"CompleteQuestMap",
         [](C& c, G&) {
             if (auto* p = c.player.Get()) p->ShowTextCompleteQuest();
         }},
    };
    f.tuning = {TuningLoader::Keeping<PlayerTuning>({"joystick.json", "player.json", "camera.json"})};
    f.botSkills = {PlayerBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
