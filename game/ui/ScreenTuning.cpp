/*
 * Reads the advert pacing from screen.json, with each time held to 5 to 100000.
 */
#include "game/ui/ScreenTuning.h"

#include "engine/io/JsonFile.h"

namespace game {

ScreenTuning ScreenTuning::LoadFrom(const std::filesystem::path& dir) {
    ScreenTuning t;
    engine::JsonReader r = engine::JsonFile::Load(dir / "screen.json");
    // A new field has to be named in this list as well as read below.
    r.AllowOnly({"timeMaxShowAdsStage0", "timeMaxShowAds", "timeAutoShowAds", "isAllowShowAds"});
    t.timeMaxShowAdsStage0 = r["timeMaxShowAdsStage0"].FloatInRange(5, 100000);
    t.timeMaxShowAds = r["timeMaxShowAds"].FloatInRange(5, 100000);
    t.timeAutoShowAds = r["timeAutoShowAds"].FloatInRange(5, 100000);
    t.isAllowShowAds = r["isAllowShowAds"].Bool();
    return t;
}

}  // namespace game
