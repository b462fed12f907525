#include "game/offers/SystemWatchReward.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoinLedger.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/services/AdsVideoController.h"
#include "game/ui/kit/PriceButton.h"

namespace game {

namespace {
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void SystemWatchReward::SetReward(RewardInfo rewardInfo) {
    amount = rewardInfo.amount;
    typeReward = rewardInfo.typeReward;
    rewardX = amount * radius;
    auto* loc = engine().GetService<engine::Localization>();
    auto text = [loc](const std::string& term) { return loc ? loc->GetText(term) : term; };
    SetText(textBefore.Get(), std::string("x").append(std::to_string(amount)));
    SetText(textAfter.Get(), std::string("x").append(std::to_string(rewardX)));
    // The advert button says it is one, and what it multiplies by.
    SetText(textEvolve.Get(), text(PriceButton::kWatchTerm) + " x" + std::to_string(radius));
    // Declining still pays the base reward: the button says so, so it reads as a choice, not a loss.
    SetText(txtLoseIt.Get(),
            loc ? loc->Format(kTakeTerm, amount) : std::string("Take ").append(std::to_string(amount)));
    SetText(title.Get(), text("General/REWARD BONUS"));
    if (typeReward == TypeReward::Gem)
        SetRewardImage(spriteGem);
    else if (typeReward == TypeReward::Coin)
        SetRewardImage(spriteCoin);
}

void SystemWatchReward::SetRewardImage(const std::string& sprite) {
    if (auto* i = rewardImageLeft.Get()) i->sprite = sprite;
    if (auto* i = rewardImageRight.Get()) i->sprite = sprite;
}

void SystemWatchReward::Start() { SlideIn(kOfferY, Dim::NoBlades); }

void SystemWatchReward::OnclickWatchVideo() {
    AudioBtnAll();
    if (closing()) return;
    // The panel hands itself over as the receiver; payment waits for VideoSuccess, so nothing is
    // added here.
    AdsVideoController::ShowAdsRewardBonusKillBoss(*this);
}

void SystemWatchReward::VideoSuccess(AdsRewardType) {
    if (closing()) return;
    Reward(rewardX);
    Close();
}

void SystemWatchReward::OnclickClose() {
    AudioBtnAll();
    // A second tap while the panel slides away must not pay the reward again.
    if (closing()) return;
    Reward(amount);
    Close();
}

void SystemWatchReward::Reward(int num) {
    if (typeReward == TypeReward::Coin)
        CoinLedger::Pay(CoinSource::Bosses, num);
    else if (typeReward == TypeReward::Gem)
        Saturating::AddTo(GameManager::totalGem, num);
}

void SystemWatchReward::Close() {
    if (auto* b = btnWatchAds.Get()) b->SetInteractable(false);
    SlideOut();
}

}  // namespace game
