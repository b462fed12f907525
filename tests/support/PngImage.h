#pragma once

// A picture file read back as RGBA bytes, for tests that look at what was drawn without naming the
// platform's image library.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

class PngImage {
  public:
    // Empty (loaded() false) when the file cannot be read.
    static PngImage Load(const std::string& path);

    bool loaded() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The red, green, blue and alpha bytes of pixel (x, y), y down.
    const std::uint8_t* At(int x, int y) const { return rgba_.data() + (static_cast<size_t>(y) * width_ + x) * 4; }

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace engine::test
