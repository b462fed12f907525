#pragma once

// The panel that made the last rewarded-advert request of one kind; it reads as empty once that
// panel is destroyed, so a late payout is dropped.
//
// One exception, asked for explicitly: a receiver whose reward must arrive even after it has
// closed (the bonus gems, whose panel closes as the advert starts) leaves its payout here with
// LeavePayout. A payout that finds the receiver gone runs it instead, once. The next request of the
// kind forgets it.

#include <functional>
#include <utility>

#include "game/core/InterfaceHandle.h"
#include "game/services/AdsRewardReceiver.h"

namespace game {

class AdsRewardAsker {
  public:
    void Set(AdsRewardReceiver& receiver) {
        receiver_ = InterfaceHandle<AdsRewardReceiver>(&receiver);
        left_ = nullptr;
    }
    AdsRewardReceiver* Get() const { return receiver_.Get(); }
    void LeavePayout(std::function<void()> payout) { left_ = std::move(payout); }

    // The payout of a finished advert: to the receiver while it exists, else the payout it left.
    void Pay(AdsRewardType typeAdsReward) {
        std::function<void()> left = std::exchange(left_, nullptr);
        if (AdsRewardReceiver* receiver = receiver_.Get())
            receiver->VideoSuccess(typeAdsReward);
        else if (left)
            left();
    }

  private:
    InterfaceHandle<AdsRewardReceiver> receiver_;
    std::function<void()> left_;
};

}  // namespace game
