#pragma once

// What a panel that asks for rewarded adverts offers the advert controller: the success call of a
// finished advert. typeAdsReward says which of the panel's requests it was (the panel's
// VideoSuccess* method to run). A receiver must be a component, so that a payout arriving after
// the panel has closed can be dropped.

#include "game/services/AdsRewardType.h"

namespace game {

class AdsRewardReceiver {
  public:
    virtual ~AdsRewardReceiver() = default;
    virtual void VideoSuccess(AdsRewardType typeAdsReward) = 0;
};

}  // namespace game
