#pragma once

// The frames of the last second, for the frame overlay: how many there were, and the mean and
// worst of their length (from one frame to the next), of their tick (the whole of the work, the
// present included) and of the present alone.

#include <deque>
#include <string>

namespace engine {

class FrameTimes {
  public:
    static constexpr double kWindow = 1.0;

    // A frame that ended at `now` (seconds on any steady clock), `length` after the one before,
    // `work` of which went into its tick, `present` of that into showing it.
    void Add(double now, double length, double work, double present = 0);

    int frames() const { return static_cast<int>(frames_.size()); }
    double meanLength() const;
    double worstLength() const;
    double meanWork() const;
    double worstWork() const;
    double meanPresent() const;
    double worstPresent() const;
    // Short lines a portrait window shows whole:
    //   "60 fps  frame 16.7 ms (worst 18.0)"
    //   "tick 1.65 ms (worst 1.89)  draws 113"
    //   "of it present 0.95 ms (worst 1.10)"
    std::string Line(int drawCalls) const;

  private:
    struct Frame {
        double end, length, work, present;
    };
    std::deque<Frame> frames_;
};

}  // namespace engine
