// The screen's openers of the two advert offers, kept with the panels so the screen names no panel.

#include "game/offers/SystemWatchGem.h"
#include "game/offers/SystemWatchReward.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

void IGameplayScreen::ShowUIWatchBonusGem(int _gemBase) {
    OpenPanel<SystemWatchGem>(SystemWatchGem::kPath, [_gemBase](SystemWatchGem& p) { p.SetBaseGem(_gemBase); });
}

void IGameplayScreen::ShowUIWatchBonusRewardKillBoss(RewardInfo rewardInfo) {
    OpenPanel<SystemWatchReward>(SystemWatchReward::kPath,
                                 [rewardInfo](SystemWatchReward& p) { p.SetReward(rewardInfo); });
}

}  // namespace game
