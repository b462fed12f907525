#include "game/daily/DailyReward.h"

#include "engine/core/Engine.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CoinLedger.h"
#include "game/core/GameManager.h"
#include "game/core/Saturating.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

namespace {
using GM = GameManager;

// Gives null for an index past the end as well as for an object that is gone, so the state array
// may be longer than the widget lists.
template <class T>
T* At(const std::vector<engine::Handle<T>>& v, size_t i) {
    return i < v.size() ? v[i].Get() : nullptr;
}
}  // namespace

void DailyReward::Start() {
    AnimStart();
    SetBoxBonus();
    SetTextDay();
}

void DailyReward::SetBoxBonus() {
    for (size_t i = 0; i < GM::bonusDailyRewards.size(); ++i) {
        int state = GM::bonusDailyRewards[i];
        if (auto* t = At(Ticked, i)) t->SetActive(state == 2);
        if (auto* l = At(light, i)) l->SetActive(state == 1);
        // Only a collected box stops taking taps; one that is not ready yet stays tappable and is
        // turned away in OnclickCollect.
        if (auto* b = At(boxBonus, i)) b->SetInteractable(state != 2);
    }
}

void DailyReward::SetTextDay() {
    // The day's number goes where the language puts it ("Day 3", "第3天"), and the label follows a
    // change of language while the panel is open.
    for (size_t i = 0; i < textDay.size(); ++i) {
        auto* t = textDay[i].Get();
        if (!t) continue;
        auto* term = t->GetComponent<engine::LocalizedText>();
        if (!term) term = t->gameObject().AddComponent<engine::LocalizedText>();
        term->SetTerm("General/Day", std::to_string(i + 1));
    }
}

void DailyReward::OnclickCollect(int _idCollect) {
    AudioBtnAll();
    idCollect = _idCollect;
    if (idCollect < 0 || idCollect >= static_cast<int>(GM::bonusDailyRewards.size())) return;
    // Only state 1 passes, and it becomes 2 before the grant, so a second tap on the same box
    // gives nothing.
    if (GM::bonusDailyRewards[idCollect] != 1) return;
    GM::bonusDailyRewards[idCollect] = 2;
    SetReceive();
    SetBoxBonus();
}

void DailyReward::SetReceive() {
    if (idCollect >= 0 && idCollect < static_cast<int>(tuning.gifts.size())) Grant(tuning.gifts[idCollect]);
}

void DailyReward::Grant(const DailyGift& gift) {
    Saturating::AddTo(GM::totalGem, gift.gems);
    CoinLedger::Pay(CoinSource::Gifts, gift.coins);
    // A skin already owned keeps its level; the gift only ever owns it.
    if (gift.skin >= 0 && gift.skin < static_cast<int>(GM::levelSkin.size()) && GM::levelSkin[gift.skin] < 1)
        GM::levelSkin[gift.skin] = 1;
}

void DailyReward::OnclickClose() {
    AudioBtnAll();
    // At once, without the board's shrinking.
    DestroyObject();
}

}  // namespace game
