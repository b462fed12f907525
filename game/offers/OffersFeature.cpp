/*
 * Enters the two offer panels in the feature registry together with their advert placements,
 * tuning file and bot skill. Each panel entry joins a path, a builder for its objects and an
 * opener that shows it with sample values.
 */
#include "game/offers/OffersFeature.h"

#include <algorithm>

#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/offers/OffersBotSkill.h"
#include "game/offers/OffersTemplates.h"
#include "game/offers/OffersTuning.h"
#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"
#include "game/services/PlacementKeys.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

namespace {
// What a gem zombie gives, for opening the offer on its own.
constexpr int kPreviewGems = 5;

// The reward of the boss that comes next, as its death would hand it over.
RewardInfo NextBossReward() {
    // An empty boss list gives a default reward instead of an index into nothing.
    const auto& bosses = DataGame::listDataBoss;
    if (bosses.empty()) return {};
    // The index may run past the last boss: with 3 bosses, an index of 5 is clamped to 2, the last
    // one.
    int i = std::clamp(GameManager::indexBoss, 0, static_cast<int>(bosses.size()) - 1);
    return bosses[i]->rewardInfo;
}
}  // namespace

void OffersFeature::Register() {
    Feature f;
    f.name = "offers";
    f.rewards = {
        {AdsRewardType::BonusGem, {PlacementKeys::R_Bonus_Gem}},
        {AdsRewardType::BonusKillBoss, {PlacementKeys::R_Bonus_KillBoss}},
    };
    // The openers do their work when called, so the boss preview follows the boss index of that
    // moment, not the one at registration.
    f.panels = {
        {SystemWatchGem::kPath, PanelPlace::Bottom,
         [](engine::GameObject& root) { OffersTemplates::BuildWatchGem(root); },
         [](IGameplayScreen& screen) { screen.ShowUIWatchBonusGem(kPreviewGems); }},
        {SystemWatchReward::kPath, PanelPlace::Bottom,
         [](engine::GameObject& root) { OffersTemplates::BuildRewardBoss(root); },
         [](IGameplayScreen& screen) { screen.ShowUIWatchBonusRewardKillBoss(NextBossReward()); }},
    };
    f.tuning = {TuningLoader::Keeping<OffersTuning>({"offers.json"})};
    f.botSkills = {OffersBotSkill::Skill()};
    Features::Add(std::move(f));
}

}  // namespace game
