#pragma once

// The advert service's tap during a recorded or replayed run: recording, it notes each answer and
// listener call as it passes; replaying, it gives the recorded ones in their place (a call the live
// service makes that the recording lacks fails the replay).

#include "engine/services/AdvertService.h"

namespace engine {

class ReplayPlayer;
class ReplayRecorder;

class ReplayAdverts : public AdvertService::Tap {
  public:
    explicit ReplayAdverts(ReplayRecorder* recorder) : recorder_(recorder) {}
    explicit ReplayAdverts(ReplayPlayer* player) : player_(player) {}

    bool Answer(bool live) override;
    AdCall Call(const AdCall& live) override;

  private:
    ReplayRecorder* recorder_ = nullptr;
    ReplayPlayer* player_ = nullptr;
};

}  // namespace engine
