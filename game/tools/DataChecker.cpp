/*
 * Loads the game's data the way play would and gathers each failure as a line of text, so one run
 * can name several broken files. Feature tables, advert settings, maps, texts and skeletons are
 * tried in turn and add to one list. Without an assets root there is nothing to try, so that error
 * comes back alone.
 */
#include "game/tools/DataChecker.h"

#include <filesystem>
#include <functional>

#include "engine/anim/SkeletonBatchLoader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataError.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/services/AdvertSettings.h"
#include "game/templates/MapTemplates.h"
#include "game/wiring/Features.h"

namespace game {

std::vector<std::string> DataChecker::CheckAll() { return CheckAll(nullptr); }

std::vector<std::string> DataChecker::CheckAll(engine::SkeletonLibrary* loaded, bool textsLoaded) {
    std::vector<std::string> problems;
    std::filesystem::path root;
    try {
        root = engine::AssetPaths::Root();
    } catch (const engine::DataError& e) {
        return {e.what()};
    }
    // Several checks read every layout, and some tables are read by more than one loader; each file
    // is parsed once here.
    MapTemplates::ParseOnce mapsOnce;
    engine::JsonFile::KeepParsed parsedOnce;
    // Turns a loader's DataError into a line of the list, so the loaders after it still run.
    // Another type of exception would pass through and end the check.
    auto check = [&](const std::function<void()>& load) {
        try {
            load();
        } catch (const engine::DataError& e) {
            problems.push_back(e.what());
        }
    };
    for (const Feature& feature : Features::All())
        for (const TuningLoader& loader : feature.tuning) check([&] { loader.load(root / "data"); });
    check([&] { engine::AdvertSettings::Load(root / "settings" / "adverts.json"); });
    for (auto& p : MapTemplates::Check(root)) problems.push_back(p);
    if (!textsLoaded) {
        engine::Localization texts;
        if (!texts.Load(root / "i18n")) problems.push_back(texts.Error());
    }
    std::error_code ec;
    engine::SkeletonBatchLoader skeletons(root);
    for (auto it = std::filesystem::recursive_directory_iterator(root / "skeletons", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        // The name is relative to the skeletons folder and has no extension:
        // skeletons/SkeletonFarmer/Human_0.json becomes "SkeletonFarmer/Human_0".
        std::string resource = std::filesystem::relative(it->path(), root / "skeletons").replace_extension().string();
        try {
            auto data = skeletons.Load(resource);
            for (const std::string& image : data->ImagePaths())
                if (!std::filesystem::exists(root / image))
                    problems.push_back(it->path().string() + ": image " + image + " does not exist");
            // Resource names are relative, so the same name under another root could be another
            // file; hence the root comparison. A skeleton whose images are missing is reported and
            // still kept.
            if (loaded && loaded->AssetsDir() == root) loaded->Keep(resource, data);
        } catch (const engine::SkeletonDataError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace game
