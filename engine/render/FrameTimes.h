#pragma once

// The frames of the last second, for the frame overlay: how many there were, and the mean and
// worst of their length (from one frame to the next) and of the work done in them.

#include <deque>
#include <string>

namespace engine {

class FrameTimes {
  public:
    static constexpr double kWindow = 1.0;

    // A frame that ended at `now` (seconds on any steady clock), `length` after the one before,
    // `work` of which went into ticking and drawing it.
    void Add(double now, double length, double work);

    int frames() const { return static_cast<int>(frames_.size()); }
    double meanLength() const;
    double worstLength() const;
    double meanWork() const;
    double worstWork() const;
    // One line: "60 fps  frame 16.7 ms (worst 18.0)  work 1.2 ms (worst 3.4)  draws 412".
    std::string Line(int drawCalls) const;

  private:
    struct Frame {
        double end, length, work;
    };
    std::deque<Frame> frames_;
};

}  // namespace engine
