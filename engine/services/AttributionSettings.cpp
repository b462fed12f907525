/*
 * Reads the attribution key from a JSON file and throws unless it has the right form.
 */
#include "engine/services/AttributionSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"

namespace engine {

bool AttributionSettings::IsValidDevKey(const std::string& key) {
    // The length is tested first; unsigned char keeps bytes above 127 from reaching std::isalnum
    // as negative values.
    return key.size() == 22 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); });
}

AttributionSettings AttributionSettings::Load(const std::filesystem::path& file) {
    JsonReader r = JsonFile::Load(file);
    r.AllowOnly({"devKey"});
    AttributionSettings s;
    s.devKey = r["devKey"].String();
    if (!IsValidDevKey(s.devKey)) throw DataError(file.string(), "devKey", "expected 22 letters and digits");
    return s;
}

}  // namespace engine
