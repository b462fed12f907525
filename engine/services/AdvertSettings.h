#pragma once

// The advert settings of a build: the SDK key and the three advert unit identifiers the advert
// service issued. They come from a settings file of the build, never from the code.

#include <filesystem>
#include <string>

namespace engine {

struct AdvertSettings {
    std::string sdkKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;

    // {"sdkKey": "...", "interstitial": "...", "rewarded": "...", "banner": "..."}. Throws a
    // DataError naming the file and field when one is missing or not of the service's form (an
    // 86-character key of letters, digits, "_" and "-"; 16 lowercase hexadecimal digits per unit).
    static AdvertSettings Load(const std::filesystem::path& file);

    static bool IsValidSdkKey(const std::string& key);
    static bool IsValidAdUnitId(const std::string& id);
};

}  // namespace engine
