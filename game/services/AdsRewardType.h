#pragma once

// The kinds of rewarded advert the panels ask for. Each keeps the number it has always had: the
// number is what reports and logs carry. 9 names no kind.

namespace game {

enum class AdsRewardType : int {
    UpgradeBlade = 0,
    UpgradeCapacity = 1,
    EvolveBlade = 2,
    UpgradeDelivery = 3,
    DeliverySell = 4,
    DeliveryQuest = 5,
    Booster = 6,
    IncreaseCoin = 7,
    BonusGem = 8,
    SkinBooster = 10,
    Pet = 11,
    BonusKillBoss = 12,
};

constexpr int ToNumber(AdsRewardType type) { return static_cast<int>(type); }

}  // namespace game
