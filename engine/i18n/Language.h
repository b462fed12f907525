#pragma once

// One entry of the language table: how the game names the language, its code, its own name for the
// language picker, and the hints that choose its fonts.

#include <string>
#include <vector>

namespace engine {

struct Language {
    std::string name;                // as the game passes it to SetLanguage ("Thai", "Malaysia")
    std::string code;                // "th", "ms-MY"; also the name of the term file
    std::string native;              // the language's name in itself ("ไทย")
    std::string script;              // ISO 15924 tag of the main script ("Thai", "Hang", "Hani", "Latn", "Cyrl")
    std::vector<std::string> fonts;  // font families, first choice first
};

}  // namespace engine
