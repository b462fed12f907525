#pragma once

// While one of these lives, textures made by the SDL renderers are filtered when drawn at another
// size instead of taking the nearest pixel. The previous setting comes back when it goes.

#include <string>

namespace engine {

class SmoothScaling {
  public:
    SmoothScaling();
    ~SmoothScaling();
    SmoothScaling(const SmoothScaling&) = delete;
    SmoothScaling& operator=(const SmoothScaling&) = delete;

  private:
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace engine
