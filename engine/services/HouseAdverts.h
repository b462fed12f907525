#pragma once

// What the desktop advert service shows instead of other people's adverts: cards and banner strips
// of the app's own, each an image with the localisation term of its title, plus the terms and art
// of the frame around them (the "Ad" mark, the reward line, the countdown ring, the close button).
// A build's settings file names them; without one the adverts are plain boxes with no text.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct HouseAdvert {
    std::string image;
    std::string titleTerm;
};

struct HouseAdverts {
    std::vector<HouseAdvert> cards;
    std::vector<HouseAdvert> banners;
    std::string badgeTerm;
    // Formats with the seconds still to watch in its {0}.
    std::string rewardInTerm;
    std::string rewardEarnedTerm;
    std::string ringImage;
    std::string ringBackImage;
    std::string closeImage;
    std::string closeBackImage;
    std::string badgeImage;

    // {"cards": [{"image", "title"}...], "banners": [...], "terms": {"badge", "rewardIn",
    // "rewardEarned"}, "art": {"ring", "ringBack", "close", "closeBack", "badge"}}. Throws a DataError
    // naming the file and field when one is missing or of the wrong kind, or, given the assets
    // folder, when a picture is not a file inside it.
    static HouseAdverts Load(const std::filesystem::path& file, const std::filesystem::path& assetsDir = {});
};

}  // namespace engine
