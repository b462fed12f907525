#pragma once

// A data file (designer table, map, skeleton, asset path) that cannot be used. what() is the whole
// message for the person fixing the file: "<file>: <field path>: <what was expected>".

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
  public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
    DataError(const std::string& file, const std::string& what) : std::runtime_error(file + ": " + what) {}
    DataError(const std::string& file, const std::string& path, const std::string& what)
        : std::runtime_error(file + ": " + path + ": " + what) {}
};

}  // namespace engine
