/*
 * Keeps the frames of a sliding window and derives the overlay's numbers from them. Add appends a
 * frame and drops the old ones; the means and worsts are worked out afresh on each call, and Line
 * puts them into text.
 */
#include "engine/render/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameTimes::Add(double now, double length, double work, double present) {
    // The new frame ends at now, so the trim below stops at it at the latest. Only the front is
    // tested, so frames must come in time order. At now = 5.0 one that ended at 4.0 goes.
    frames_.push_back({now, length, work, present});
    while (!frames_.empty() && frames_.front().end <= now - kWindow) frames_.pop_front();
}

double FrameTimes::meanLength() const {
    double sum = 0;
    for (auto& f : frames_) sum += f.length;
    return frames_.empty() ? 0 : sum / static_cast<double>(frames_.size());
}

double FrameTimes::worstLength() const {
    double worst = 0;
    for (auto& f : frames_) worst = std::max(worst, f.length);
    return worst;
}

double FrameTimes::meanWork() const {
    double sum = 0;
    for (auto& f : frames_) sum += f.work;
    return frames_.empty() ? 0 : sum / static_cast<double>(frames_.size());
}

double FrameTimes::worstWork() const {
    double worst = 0;
    for (auto& f : frames_) worst = std::max(worst, f.work);
    return worst;
}

double FrameTimes::meanPresent() const {
    double sum = 0;
    for (auto& f : frames_) sum += f.present;
    return frames_.empty() ? 0 : sum / static_cast<double>(frames_.size());
}

double FrameTimes::worstPresent() const {
    double worst = 0;
    for (auto& f : frames_) worst = std::max(worst, f.present);
    return worst;
}

std::string FrameTimes::Line(int drawCalls) const {
    char text[200];
    // The frame count equals fps only while kWindow is one second.
    std::snprintf(text, sizeof text,
                  "%d fps  frame %.1f ms (worst %.1f)\ntick %.2f ms (worst %.2f)  draws %d\nof it present %.2f ms "
                  "(worst %.2f)",
                  frames(), meanLength() * 1000, worstLength() * 1000, meanWork() * 1000, worstWork() * 1000, drawCalls,
                  meanPresent() * 1000, worstPresent() * 1000);
    return text;
}

}  // namespace engine
