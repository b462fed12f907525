#pragma once

// The asset path of a picture, looked up once when it is assigned: copies and comparisons are a
// pointer, and the renderer finds its textures by the picture's number instead of by its path, so
// drawing does no string work. Reads and compares like the path string it was made from.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class ImageRef {
  public:
    ImageRef() = default;
    ImageRef(const std::string& path);  // NOLINT: a path is a picture
    ImageRef(const char* path);         // NOLINT

    const std::string& str() const;
    operator const std::string&() const { return str(); }  // NOLINT
    const char* c_str() const { return str().c_str(); }
    bool empty() const { return record_ == nullptr; }

    // 0 for no picture; otherwise small and dense, one per distinct path in the process.
    std::uint32_t id() const;
    bool IsSvg() const;
    // The file's own pixel size, read once per path; (0, 0) when it cannot be read.
    Vec2 NativeSize() const;

    friend bool operator==(const ImageRef& a, const ImageRef& b) { return a.record_ == b.record_; }
    friend bool operator==(const ImageRef& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const ImageRef& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ImageRef& image);

    // What a path is looked up to; opaque outside the class.
    struct Record;

  private:
    const Record* record_ = nullptr;
};

}  // namespace engine
