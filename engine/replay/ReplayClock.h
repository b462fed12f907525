#pragma once

// The game's clock during a recorded or replayed run: recording, it reads the real clock and notes
// each reading; replaying, it hands out the recorded readings instead.

#include <memory>

#include "engine/io/Clock.h"

namespace engine {

class ReplayPlayer;
class ReplayRecorder;

class ReplayClock : public Clock {
  public:
    ReplayClock(std::shared_ptr<Clock> real, ReplayRecorder* recorder) : real_(std::move(real)), recorder_(recorder) {}
    ReplayClock(ReplayPlayer* player, bool wentBack) : player_(player), wentBack_(wentBack) {}

    LocalDateTime Now() override;
    bool WentBack() const override { return real_ ? real_->WentBack() : wentBack_; }

  private:
    std::shared_ptr<Clock> real_;
    ReplayRecorder* recorder_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    bool wentBack_ = false;
};

}  // namespace engine
