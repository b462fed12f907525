/*
 * Runs the game's own loaders over the assets folder and gathers what fails as lines of text, so
 * one bad file does not hide the next. The two-argument CheckAll does the work: tables, settings,
 * maps, texts, then skeletons. The one without arguments calls it with no library and afterwards
 * decodes the media. Loaders that throw are caught one call at a time, while the map and text
 * checks hand their problems back. Only an assets folder that cannot be found ends the run early.
 */
#include "game/tools/DataChecker.h"

#include <filesystem>
#include <functional>
#include <map>

#include "engine/anim/SkeletonBatchLoader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataError.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetDecoder.h"
#include "engine/io/AssetPaths.h"
#include "engine/io/DataError.h"
#include "engine/io/JsonFile.h"
#include "engine/services/AdvertSettings.h"
#include "engine/services/AttributionSettings.h"
#include "engine/services/HouseAdverts.h"
#include "engine/services/RatingPrompt.h"
#include "game/templates/MapTemplates.h"
#include "game/wiring/Features.h"

namespace game {

namespace {
// The animations play asks of the skeletons in each folder, by the characters that use them.
const std::map<std::string, std::vector<std::string>>& PlayedAnimations() {
    // Keyed by the first folder under skeletons. A folder not listed here has no animations asked
    // of it, though its skeletons are still parsed and their images looked for.
    static const std::map<std::string, std::vector<std::string>> played{
        {"SkeletonAnimal", {"Idle", "Move"}},
        {"SkeletonPet", {"Idle", "Move"}},
        {"SkeletonDelivery", {"Idle", "Move_Bao"}},
        {"SkeletonFarmer", {"Idle", "Idle_Bao", "Move", "Move_Bao"}},
        {"SkeletonZombie", {"Idle", "Move", "Die1", "Die2"}},
        {"SkeletonBoss", {"Idle", "Move", "Jump", "Die"}},
    };
    return played;
}

// Every picture and sound decoded whole: a file that exists but cannot be read shows only in play.
void CheckMedia(const std::filesystem::path& root, std::vector<std::string>& problems) {
    // With an error code the iterator reports a folder it cannot open through ec instead of
    // throwing, and the loop condition then ends the walk.
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string ext = it->path().extension().string();
        std::string problem;
        // Files of other kinds leave the problem empty and so add nothing.
        if (ext == ".svg" || ext == ".png")
            problem = engine::AssetDecoder::ImageProblem(it->path());
        else if (ext == ".ogg" || ext == ".wav")
            problem = engine::AssetDecoder::SoundProblem(it->path());
        if (!problem.empty()) problems.push_back(it->path().string() + ": " + problem);
    }
}
}  // namespace

std::vector<std::string> DataChecker::CheckAll() {
    // The null library means no skeleton is kept, and textsLoaded stays false, so the texts are
    // read as part of this run.
    std::vector<std::string> problems = CheckAll(nullptr);
    try {
        CheckMedia(engine::AssetPaths::Root(), problems);
    } catch (const engine::DataError&) {
        // The check above named the missing folder.
    }
    return problems;
}

std::vector<std::string> DataChecker::CheckAll(engine::SkeletonLibrary* loaded, bool textsLoaded) {
    std::vector<std::string> problems;
    std::filesystem::path root;
    try {
        root = engine::AssetPaths::Root();
    } catch (const engine::DataError& e) {
        // Each path below is built from the root, so without it this is the one problem returned.
        return {e.what()};
    }
    // Several checks read every layout, and some tables are read by more than one loader; each file
    // is parsed once here.
    MapTemplates::ParseOnce mapsOnce;
    engine::JsonFile::KeepParsed parsedOnce;
    engine::JsonFile::ReadOnce readOnce;
    // Each call adds at most one line, since a throw ends that loader, and the next check still
    // runs. Only DataError is turned into a line; another exception type leaves the function.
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
    check([&] { engine::AttributionSettings::Load(root / "settings" / "attribution.json"); });
    check([&] { engine::RatingSettings::Load(root / "settings" / "rating.json"); });
    check([&] { engine::HouseAdverts::Load(root / "settings" / "house_adverts.json", root); });
    for (auto& p : MapTemplates::Check(root)) problems.push_back(p);
    // Localization reports failure by its return value, not by throwing, so it does not go through
    // check. The object is dropped at the end of the block.
    if (!textsLoaded) {
        engine::Localization texts;
        if (!texts.Load(root / "i18n")) problems.push_back(texts.Error());
    }
    std::error_code ec;
    engine::SkeletonBatchLoader skeletons(root);
    for (auto it = std::filesystem::recursive_directory_iterator(root / "skeletons", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::string resource = std::filesystem::relative(it->path(), root / "skeletons").replace_extension().string();
        try {
            // A skeleton that fails to parse jumps to the catch below, skipping its image and
            // animation checks, and the walk goes on with the next file.
            auto data = skeletons.Load(resource);
            for (const std::string& image : data->ImagePaths())
                if (!std::filesystem::exists(root / image))
                    problems.push_back(it->path().string() + ": image " + image + " does not exist");
            // The first part of the name, so skeletons in deeper subfolders answer to the same
            // entry as their top folder.
            std::string folder = std::filesystem::path(resource).begin()->string();
            if (auto played = PlayedAnimations().find(folder); played != PlayedAnimations().end())
                for (const std::string& name : played->second)
                    if (!data->FindAnimation(name))
                        problems.push_back(it->path().string() + ": animations: no \"" + name +
                                           "\", which play asks of every skeleton in " + folder);
            // A skeleton with a missing image or animation is still kept: those lines are already
            // added, and only a failed parse keeps it out.
            if (loaded && loaded->AssetsDir() == root) loaded->Keep(resource, data);
        } catch (const engine::SkeletonDataError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace game
