#pragma once

// Thrown when a skeleton file cannot be read; the message names the file, the field and what was
// expected there.

#include <stdexcept>
#include <string>

namespace engine {

class SkeletonDataError : public std::runtime_error {
  public:
    explicit SkeletonDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
