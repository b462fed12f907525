// The browser build's font look-up: the page packs its fonts under one folder with a table naming
// each family's file, and a face's characters are read from the font itself.
#ifdef __EMSCRIPTEN__

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/i18n/FontChain.h"

// The code points one face has, sorted.
struct _FcCharSet {
    // FontFace::Has searches this by halving, so it must stay in ascending order.
    std::vector<char32_t> points;
};

namespace engine {
namespace {
// Holds both fonts.json and the font files it names.
constexpr const char* kFontFolder = "/usr/share/fonts/web";

// Never returns null: if FreeType or the font cannot be opened the set is empty, and the face then
// claims no characters.
std::shared_ptr<_FcCharSet> CharsetOf(const std::string& file, int index) {
    auto set = std::make_shared<_FcCharSet>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return set;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
        FT_UInt glyph = 0;
        // FreeType signals the end of the character map by setting glyph to 0, not through the
        // code point.
        for (FT_ULong cp = FT_Get_First_Char(face, &glyph); glyph != 0; cp = FT_Get_Next_Char(face, cp, &glyph))
            set->points.push_back(static_cast<char32_t>(cp));
        std::sort(set->points.begin(), set->points.end());
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return set;
}
}  // namespace

bool FontFace::Has(char32_t cp) const {
    return charset && std::binary_search(charset->points.begin(), charset->points.end(), cp);
}

// Remembers each answer, misses included, so the table is read and a problem logged once per
// family.
std::optional<FontFace> FontChain::FindFamily(const std::string& family) {
    static std::map<std::string, std::optional<FontFace>> found;
    if (auto it = found.find(family); it != found.end()) return it->second;
    std::optional<FontFace> face;
    try {
        // A file that cannot be opened makes the parse throw, so it ends in the catch below like a
        // broken table, and the family counts as not found.
        std::ifstream in(std::filesystem::path(kFontFolder) / "fonts.json");
        const nlohmann::json table = nlohmann::json::parse(in);
        if (auto entry = table.find(family); entry != table.end()) {
            FontFace f;
            f.family = family;
            f.file = std::string(kFontFolder) + "/" + entry->at("file").get<std::string>();
            // The index picks a face within a font collection; an entry without one means the
            // first.
            f.index = entry->value("index", 0);
            f.charset = CharsetOf(f.file, f.index);
            face = std::move(f);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("i18n: the page's font table cannot be read: ") + e.what());
    }
    return found.emplace(family, std::move(face)).first->second;
}

// The language's own fonts go in before the fallbacks, and a family that is not packed is skipped
// with a warning. FindFamily returns a copy, so moving from it leaves the remembered face intact.
FontChain FontChain::ForLanguage(const Language& language, const std::vector<std::string>& fallbackFamilies) {
    FontChain chain;
    auto addFamily = [&](const std::string& family) {
        if (auto face = FindFamily(family)) {
            chain.Add(std::move(*face));
        } else {
            Log::Warning("i18n: font \"" + family + "\" for " + language.name + " is not packed");
        }
    };
    for (const auto& family : language.fonts) addFamily(family);
    for (const auto& family : fallbackFamilies) addFamily(family);
    // The empty chain is still returned; TextRenderer::FontAt then gives null for any face, and
    // the text has no width.
    if (chain.Empty()) Log::Error("i18n: no font found for " + language.name);
    return chain;
}

}  // namespace engine

#endif
