#pragma once

// Loads a JSON data file into a JsonReader. A file that cannot be read or is not valid JSON throws a
// DataError naming the file, and for bad JSON the line and column: "<file>: line 3, column 7: ...".

#include <filesystem>
#include <string>

#include "engine/io/JsonReader.h"

namespace engine {

class JsonFile {
  public:
    static JsonReader Load(const std::filesystem::path& path);
    // Parses text that came from `name` (used in messages) rather than from a file.
    static JsonReader Parse(const std::string& text, const std::string& name);
};

}  // namespace engine
