/*
 * Builds the ordered list of font faces a language draws with and cuts text into runs that each
 * use one face. ForLanguage looks families up through fontconfig and passes them to Add, whose
 * order decides priority: FontFor returns the lowest index that has a character. SplitRuns stores
 * those indices in its runs, so they only make sense with the chain that produced them. The
 * fontconfig look-ups are left out of Emscripten builds, while the chain and run logic is shared.
 */
#include "engine/i18n/FontChain.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <strings.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/i18n/Fontconfig.h"

namespace engine {
// The browser has no fontconfig: engine/i18n/WebFontChain.cpp finds the page's packed fonts instead.
#ifndef __EMSCRIPTEN__
namespace {

using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The strings fontconfig returns belong to the match, so they are copied into the face; the
// charset takes its own reference and outlives the match. A missing index leaves 0, but a missing
// file or charset gives no face.
std::optional<FontFace> FaceOf(FcPattern* match, const std::string& family) {
    FcChar8* file = nullptr;
    int index = 0;
    FcCharSet* charset = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) != FcResultMatch) return std::nullopt;
    FontFace face;
    face.family = family;
    face.file = reinterpret_cast<const char*>(file);
    face.index = index;
    face.charset.reset(FcCharSetCopy(charset), FcCharSetDestroy);
    return face;
}

// Adds to the caller's pattern, which the caller still owns; the returned match is separate and
// may be null. Both substitutions must run before FcFontMatch, which expects a completed pattern.
PatternPtr MatchRegular(FcPattern* pattern) {
    EnsureFontconfig();
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    return PatternPtr(FcFontMatch(nullptr, pattern, &result), FcPatternDestroy);
}

// fontconfig names languages in lower case without region, except where the region picks the script.
std::string FontconfigLang(std::string code) {
    // "zh_TW" becomes "zh-tw" and stays whole, while "ms-MY" is cut to "ms".
    for (char& c : code) c = static_cast<char>(c == '_' ? '-' : tolower(static_cast<unsigned char>(c)));
    if (code.rfind("zh", 0) == 0) return code;
    return code.substr(0, code.find('-'));
}

}  // namespace

bool FontFace::Has(char32_t cp) const { return charset && FcCharSetHasChar(charset.get(), cp); }

std::optional<FontFace> FontChain::FindFamily(const std::string& family) {
    PatternPtr pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    PatternPtr match = MatchRegular(pattern.get());
    if (!match) return std::nullopt;
    // fontconfig always answers with some font; only an exact family counts as found.
    FcChar8* name = nullptr;
    // A font can list several family names, so each is compared, ignoring case.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return FaceOf(match.get(), family);
    }
    return std::nullopt;
}

FontChain FontChain::ForLanguage(const Language& language, const std::vector<std::string>& fallbackFamilies) {
    FontChain chain;
    auto addFamily = [&](const std::string& family) {
        if (auto face = FindFamily(family)) {
            chain.Add(std::move(*face));
        } else {
            Log::Warning("i18n: font \"" + family + "\" for " + language.name + " is not installed");
        }
    };
    for (const auto& family : language.fonts) addFamily(family);
    for (const auto& family : fallbackFamilies) addFamily(family);

    PatternPtr pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    const std::string lang = FontconfigLang(language.code);
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    // Unlike FindFamily, this accepts whatever font is nearest, as a last resort; Add drops it if
    // it is already in the chain.
    if (PatternPtr match = MatchRegular(pattern.get())) {
        FcChar8* name = nullptr;
        std::string family = "sans-serif";
        if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch)
            family = reinterpret_cast<const char*>(name);
        if (auto face = FaceOf(match.get(), family)) chain.Add(std::move(*face));
    }
    if (chain.Empty()) Log::Error("i18n: no font found for " + language.name);
    return chain;
}
#endif

void FontChain::Add(FontFace face) {
    for (const auto& existing : faces)
        if (existing.file == face.file && existing.index == face.index) return;
    // Only accepted faces extend the key, so chains with the same faces in the same order share
    // one, such as "a.ttf#0;b.ttc#2;".
    key += face.file + '#' + std::to_string(face.index) + ';';
    faces.push_back(std::move(face));
}

int FontChain::FontFor(char32_t cp) const {
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i].Has(cp)) return static_cast<int>(i);
    return -1;
}

std::vector<TextRun> FontChain::SplitRuns(const std::u32string& text, size_t begin, size_t end) const {
    std::vector<TextRun> runs;
    if (faces.empty()) {
        if (begin < end) runs.push_back({begin, end, 0, Script::Common});
        return runs;
    }
    for (size_t i = begin; i < end; ++i) {
        const char32_t cp = text[i];
        const Script script = ScriptOf(cp);
        const bool strong = script != Script::Common && script != Script::Inherited;
        TextRun* run = runs.empty() ? nullptr : &runs.back();
        // Marks and invisible characters stay even if the run's font lacks them, so they are not
        // parted from their base.
        if (run && !strong && (IsCombiningMark(cp) || IsInvisible(cp) || faces[run->font].Has(cp))) {
            run->end = i + 1;
            continue;
        }
        int font = FontFor(cp);
        // With no face for the character, the run's font carries on, or the first face at the
        // start.
        if (font < 0) font = run ? run->font : 0;
        // A Common run takes the script of its first strong character. If face 0 has only Thai and
        // face 1 digits and Latin, "ก1a" gives [0,1) in font 0 and [1,3) in font 1, which starts
        // Common and turns Latin at "a".
        if (run && run->font == font && (!strong || run->script == script || run->script == Script::Common)) {
            if (strong) run->script = script;
            run->end = i + 1;
            continue;
        }
        runs.push_back({i, i + 1, font, strong ? script : Script::Common});
    }
    return runs;
}

}  // namespace engine
