#pragma once

// The panel that made the last rewarded-advert request of one kind; it reads as empty once that
// panel is destroyed, so a late payout is dropped.

#include "game/core/InterfaceHandle.h"
#include "game/services/AdsRewardReceiver.h"

namespace game {

class AdsRewardAsker {
  public:
    void Set(AdsRewardReceiver& receiver) { receiver_ = InterfaceHandle<AdsRewardReceiver>(&receiver); }
    AdsRewardReceiver* Get() const { return receiver_.Get(); }

  private:
    InterfaceHandle<AdsRewardReceiver> receiver_;
};

}  // namespace game
