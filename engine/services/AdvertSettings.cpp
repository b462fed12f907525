/*
 * Reads the advert settings from a JSON file and checks each value's form before handing it on, so
 * a caller gets complete settings or an exception.
 */
#include "engine/services/AdvertSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"

namespace engine {

bool AdvertSettings::IsValidSdkKey(const std::string& key) {
    // Taken as unsigned char because std::isalnum is undefined for negative values, which bytes
    // above 127 can be as plain char.
    return key.size() == 86 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

bool AdvertSettings::IsValidAdUnitId(const std::string& id) {
    // Capitals are refused: 0123456789abcdef passes and 0123456789ABCDEF does not.
    return id.size() == 16 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

AdvertSettings AdvertSettings::Load(const std::filesystem::path& file) {
    JsonReader r = JsonFile::Load(file);
    r.AllowOnly({"sdkKey", "interstitial", "rewarded", "banner"});
    AdvertSettings s;
    s.sdkKey = r["sdkKey"].String();
    // The message gives the form expected, not the value found.
    if (!IsValidSdkKey(s.sdkKey)) throw DataError(file.string(), "sdkKey", "expected 86 letters, digits, '_' or '-'");
    auto unit = [&](const char* field) {
        std::string id = r[field].String();
        if (!IsValidAdUnitId(id)) throw DataError(file.string(), field, "expected 16 lowercase hexadecimal digits");
        return id;
    };
    s.interstitialUnitId = unit("interstitial");
    s.rewardedUnitId = unit("rewarded");
    s.bannerUnitId = unit("banner");
    return s;
}

}  // namespace engine
