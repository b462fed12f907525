#include "game/offers/SystemWatchReward.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioController.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

namespace {
std::string TextOf(engine::Engine& e, const std::string& term) {
    auto* loc = e.GetService<engine::Localization>();
    return loc ? loc->GetText(term) : term;
}

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

engine::TweenRef SlideY(engine::RectTransform* rect, float y, float seconds) {
    if (!rect) return {};
    engine::Handle<engine::RectTransform> r(rect);
    return engine::Tweens::ToFloat([r] { return r.Get() ? r->anchoredPosition.y : 0.0f; },
                                   [r](float v) {
                                       if (auto* rr = r.Get()) rr->anchoredPosition.y = v;
                                   },
                                   y, seconds, engine::Handle<engine::Tracked>(rect))
        .SetEase(engine::Ease::OutSine);
}
}  // namespace

void SystemWatchReward::SetParam(IGameplayScreen* screen) { uiGameplay = screen; }

void SystemWatchReward::SetParam(IGameplayScreen* screen, RewardInfo rewardInfo) {
    uiGameplay = screen;
    amount = rewardInfo.amount;
    typeReward = rewardInfo.typeReward;
    rewardX = amount * radius;
    SetText(textBefore.Get(), "x" + std::to_string(amount));
    SetText(textAfter.Get(), "x" + std::to_string(rewardX));
    SetText(textEvolve.Get(), TextOf(engine(), "General/Reward") + " x" + std::to_string(radius));
    SetText(txtLoseIt.Get(), TextOf(engine(), "General/Lose it"));
    SetText(title.Get(), TextOf(engine(), "General/REWARD BONUS"));
    if (typeReward == TypeReward::Gem)
        SetRewardImage(spriteGem);
    else if (typeReward == TypeReward::Coin)
        SetRewardImage(spriteCoin);
}

void SystemWatchReward::SetRewardImage(const std::string& sprite) {
    if (auto* i = rewardImageLeft.Get()) i->sprite = sprite;
    if (auto* i = rewardImageRight.Get()) i->sprite = sprite;
}

void SystemWatchReward::Start() {
    slide_ = SlideY(rectTrans.Get(), 260, 0.5f);
    if (auto* ui = uiGameplay.Get()) ui->TriggerUIShowNoBlade();
}

void SystemWatchReward::OnclickWatchVideo() {
    if (auto* a = AudioController::Instance()) a->SoundBtnAll();
    if (closing_) return;
    AdsVideoController::ShowAdsRewardBonusKillBoss(*this);
}

void SystemWatchReward::VideoSuccess(int) {
    if (closing_) return;
    Reward(rewardX);
    Close();
}

void SystemWatchReward::OnclickClose() {
    if (auto* a = AudioController::Instance()) a->SoundBtnAll();
    // A second tap while the panel slides away must not pay the reward again.
    if (closing_) return;
    Reward(amount);
    Close();
}

void SystemWatchReward::Reward(int num) {
    if (typeReward == TypeReward::Coin)
        GameManager::totalCoin += num;
    else if (typeReward == TypeReward::Gem)
        GameManager::totalGem += num;
}

void SystemWatchReward::Close() {
    closing_ = true;
    if (auto* b = btnWatchAds.Get()) b->SetInteractable(false);
    if (auto* ui = uiGameplay.Get()) ui->TriggerBackCameraFollow();
    slide_.Kill();
    engine::Handle<SystemWatchReward> self(this);
    slide_ = SlideY(rectTrans.Get(), -600, 0.25f).OnComplete([self] {
        if (auto* p = self.Get()) p->DestroyObject();
    });
    if (!rectTrans.Get()) DestroyObject();
}

void SystemWatchReward::DestroyObject() {
    if (auto* ui = uiGameplay.Get()) ui->TriggerHide();
    engine().Destroy(&gameObject());
}

}  // namespace game
