#pragma once

// Fixed tables: a saved language index to the language the texts use, and, on a first launch, the
// device's language to such an index.

#include <string>

namespace engine {
class Localization;
}

namespace game {

class LanguageTable {
  public:
    static constexpr int kCount = 12;
    // Sets the text layer's language for an index 0 to 11; any other index changes nothing.
    static void Apply(engine::Localization& localization, int index);
    // The index for a device language name ("Vietnamese" -> 1); 0 for any language not listed.
    static int IndexOfDeviceLanguage(const std::string& deviceLanguage);
    // The language name handed over for an index, or "" outside 0 to 11.
    static std::string NameOf(int index);
};

}  // namespace game
