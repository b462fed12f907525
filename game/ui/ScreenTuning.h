#pragma once

// The gameplay screen's designer values: the pacing of the advert notice.

#include <filesystem>

namespace game {

struct ScreenTuning {
    float timeMaxShowAdsStage0 = 90;
    float timeMaxShowAds = 60;
    float timeAutoShowAds = 120;
    bool isAllowShowAds = true;

    // Parses screen.json of a data folder (a bad value throws engine::DataError naming the file and
    // field); the run's kept values are Tuning<ScreenTuning>().
    static ScreenTuning LoadFrom(const std::filesystem::path& dataDir);
};

}  // namespace game
