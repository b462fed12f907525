/*
 * Gives the advert code one shared spelling of each placement name, so that a mistyped name fails
 * to compile instead of travelling on as an unknown string.
 */
#pragma once

// The advert placement names, each equal to its own field name.

#include <string>

namespace game {

// The inline members give the program one copy of each string, however many files include this
// header. They are initialised before an ordinary static variable defined below the include, so a
// table there may copy them.
struct PlacementKeys {
    static inline const std::string R_UpgradeBlade = "R_UpgradeBlade";
    static inline const std::string R_UpgradeCapacity = "R_UpgradeCapacity";
    static inline const std::string R_EvolveBlade = "R_EvolveBlade";
    static inline const std::string R_FarmerSell = "R_FarmerSell";
    static inline const std::string R_FarmerQuest = "R_FarmerQuest";
    static inline const std::string R_Booster_Capacity = "R_Booster_Capacity";
    static inline const std::string R_Booster_Blade = "R_Booster_Blade";
    static inline const std::string R_Booster_Speed = "R_Booster_Speed";
    static inline const std::string R_UpgradeDelivery = "R_UpgradeDelivery";
    static inline const std::string R_Booster_Coin = "R_Booster_Coin";
    static inline const std::string R_Bonus_Gem = "R_Bonus_Gem";
    static inline const std::string R_Booster_Skin = "R_Booster_Skin";
    static inline const std::string R_Booster_Pet = "R_Booster_Pet";
    static inline const std::string R_Bonus_KillBoss = "R_Bonus_KillBoss";
    static inline const std::string I_Gameplay = "I_Gameplay";
};

}  // namespace game
