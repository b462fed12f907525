#pragma once

// The attribution settings of a build: the developer key the attribution service issued, from a
// settings file of the build, never from the code.

#include <filesystem>
#include <string>

namespace engine {

struct AttributionSettings {
    std::string devKey;

    // {"devKey": "..."}. Throws a DataError naming the file and field when the key is missing or
    // not 22 letters and digits; the message never repeats the value.
    static AttributionSettings Load(const std::filesystem::path& file);
    static bool IsValidDevKey(const std::string& key);
};

}  // namespace engine
