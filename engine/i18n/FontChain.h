#pragma once

// The fonts one language draws with, first choice first, found through fontconfig. A string may need
// several of them (the Thai font has no Latin digits), so text is split into runs, each drawn with the
// first font of the chain that has its characters.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/i18n/Language.h"
#include "engine/i18n/Script.h"

struct _FcCharSet;

namespace engine {

struct FontFace {
    std::string family;  // as asked for ("Noto Sans Thai")
    std::string file;
    int index = 0;  // face inside a .ttc collection
    std::shared_ptr<_FcCharSet> charset;
    bool Has(char32_t cp) const;
};

struct TextRun {
    size_t begin = 0, end = 0;  // code point range
    int font = 0;               // index into the chain
    Script script = Script::Common;
};

class FontChain {
  public:
    // The language's own fonts, then `fallbackFamilies`, then fontconfig's choice for the language's
    // code. Families that are not installed are skipped with a warning.
    static FontChain ForLanguage(const Language& language, const std::vector<std::string>& fallbackFamilies);
    // The installed face of exactly this family, if any.
    static std::optional<FontFace> FindFamily(const std::string& family);

    void Add(FontFace face);
    const std::vector<FontFace>& Faces() const { return faces; }
    bool Empty() const { return faces.empty(); }
    const std::string& Key() const { return key; }

    // Index of the first face that has `cp`, or -1.
    int FontFor(char32_t cp) const;
    bool Covers(char32_t cp) const { return FontFor(cp) >= 0; }
    // Splits [begin, end) of `text` into runs of one font and one script. Marks, spaces and punctuation
    // stay in the run before them when its font has them, so a word is not cut into pieces.
    std::vector<TextRun> SplitRuns(const std::u32string& text, size_t begin, size_t end) const;
    std::vector<TextRun> SplitRuns(const std::u32string& text) const { return SplitRuns(text, 0, text.size()); }

  private:
    std::vector<FontFace> faces;
    std::string key;  // identifies the chain in render caches
};

}  // namespace engine
