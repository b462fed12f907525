/*
 * Turns the adverts' settings file into a HouseAdverts, one section after another. Each object is
 * held to its list of keys before its fields are read, and every picture goes through Image, so
 * the assets folder check covers cards, banners and frame art alike.
 */
#include "engine/services/HouseAdverts.h"

#include "engine/io/AssetPaths.h"
#include "engine/io/JsonFile.h"

namespace engine {

namespace {
// A picture's path in the assets; with a folder to check against, it must lie inside it and exist.
std::string Image(const JsonReader& field, const std::filesystem::path& assetsDir) {
    std::string image = field.String();
    // Load's default folder is empty, and then the path is returned as written, with no look at
    // the disk.
    if (assetsDir.empty()) return image;
    std::string problem = AssetPaths::PathProblemUnder(assetsDir, image);
    std::error_code ec;
    // The disk is asked only once the path itself has passed. With the error_code overload, a file
    // system error counts as "no such file" instead of throwing past the field's own message.
    if (problem.empty() && !std::filesystem::is_regular_file(assetsDir / image, ec)) problem = "no such file";
    if (!problem.empty()) field.Fail("expected a picture in the assets folder (" + problem + ")");
    return image;
}

std::vector<HouseAdvert> ReadList(const JsonReader& list, const std::filesystem::path& assetsDir) {
    std::vector<HouseAdvert> out;
    for (const JsonReader& item : list.Items(1)) {
        item.AllowOnly({"image", "title"});
        // The braces fill HouseAdvert by position, image first and then titleTerm, so reordering
        // that struct would swap them silently.
        out.push_back({Image(item["image"], assetsDir), item["title"].String()});
    }
    return out;
}
}  // namespace

HouseAdverts HouseAdverts::Load(const std::filesystem::path& file, const std::filesystem::path& assetsDir) {
    JsonReader r = JsonFile::Load(file);
    r.AllowOnly({"cards", "banners", "terms", "art"});
    HouseAdverts h;
    h.cards = ReadList(r["cards"], assetsDir);
    h.banners = ReadList(r["banners"], assetsDir);
    JsonReader terms = r["terms"];
    terms.AllowOnly({"badge", "rewardIn", "rewardEarned"});
    h.badgeTerm = terms["badge"].String();
    h.rewardInTerm = terms["rewardIn"].String();
    h.rewardEarnedTerm = terms["rewardEarned"].String();
    JsonReader art = r["art"];
    art.AllowOnly({"ring", "ringBack", "close", "closeBack", "badge"});
    h.ringImage = Image(art["ring"], assetsDir);
    h.ringBackImage = Image(art["ringBack"], assetsDir);
    h.closeImage = Image(art["close"], assetsDir);
    h.closeBackImage = Image(art["closeBack"], assetsDir);
    h.badgeImage = Image(art["badge"], assetsDir);
    return h;
}

}  // namespace engine
