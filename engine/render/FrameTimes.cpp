/*
 * Keeps the frames of a sliding window in a queue, oldest first, and works out their count, means
 * and worst values on request. Only Add trims the queue, so between its calls the figures stand
 * still. With an empty queue they are all 0.
 */
#include "engine/render/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void FrameTimes::Add(double now, double length, double work) {
    // The new frame ends at now, so the trimming below keeps it; at now = 5.0 a frame that ended
    // at 4.0 goes.
    frames_.push_back({now, length, work});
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

std::string FrameTimes::Line(int drawCalls) const {
    char text[160];
    std::snprintf(text, sizeof text, "%d fps  frame %.1f ms (worst %.1f)  work %.1f ms (worst %.1f)  draws %d",
                  frames(), meanLength() * 1000, worstLength() * 1000, meanWork() * 1000, worstWork() * 1000,
                  drawCalls);
    return text;
}

}  // namespace engine
