/*
 * Reads the house adverts' settings from one JSON file into a HouseAdverts value. Load walks the
 * sections in turn and leaves both advert lists to ReadList, since cards and banners share one
 * form.
 */
#include "engine/services/HouseAdverts.h"

#include "engine/io/JsonFile.h"

namespace engine {

namespace {
std::vector<HouseAdvert> ReadList(const JsonReader& list) {
    std::vector<HouseAdvert> out;
    for (const JsonReader& item : list.Items(1)) {
        item.AllowOnly({"image", "title"});
        // The braces fill HouseAdvert in declaration order, so image must stay ahead of titleTerm
        // there; both are strings and a swap would still compile.
        out.push_back({item["image"].String(), item["title"].String()});
    }
    return out;
}
}  // namespace

HouseAdverts HouseAdverts::Load(const std::filesystem::path& file) {
    JsonReader r = JsonFile::Load(file);
    // Each object's permitted keys are listed before its fields are read, so a new field needs its
    // name added here as well as a read below.
    r.AllowOnly({"cards", "banners", "terms", "art"});
    HouseAdverts h;
    h.cards = ReadList(r["cards"]);
    h.banners = ReadList(r["banners"]);
    JsonReader terms = r["terms"];
    terms.AllowOnly({"badge", "rewardIn", "rewardEarned"});
    h.badgeTerm = terms["badge"].String();
    h.rewardInTerm = terms["rewardIn"].String();
    h.rewardEarnedTerm = terms["rewardEarned"].String();
    JsonReader art = r["art"];
    art.AllowOnly({"ring", "ringBack", "close", "closeBack", "badge"});
    h.ringImage = art["ring"].String();
    h.ringBackImage = art["ringBack"].String();
    h.closeImage = art["close"].String();
    h.closeBackImage = art["closeBack"].String();
    h.badgeImage = art["badge"].String();
    return h;
}

}  // namespace engine
