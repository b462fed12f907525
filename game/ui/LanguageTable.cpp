/*
 * Maps saved language indices to the text layer and device language names to indices, through one
 * array whose order defines the indices.
 */
#include "game/ui/LanguageTable.h"

#include <array>

#include "engine/i18n/Localization.h"

namespace game {

namespace {
const std::array<const char*, LanguageTable::kCount> kNames{
    "English",    "Vietnamese", "Portuguese", "Korean", "French",  "German",
    "Indonesian", "Spanish",    "Russian",    "Thai",   "Chinese", "Malaysia",
};
}  // namespace

void LanguageTable::Apply(engine::Localization& localization, int index) {
    if (index < 0 || index >= kCount) return;
    // Index 11 alone passes a locale code together with its name.
    if (index == 11)
        localization.SetLanguage("Malaysia", "ms-MY");
    else
        localization.SetLanguage(kNames[index]);
}

int LanguageTable::IndexOfDeviceLanguage(const std::string& deviceLanguage) {
    // Chinese and Malay are reached only through the settings panel.
    for (int i = 1; i <= 9; ++i)
        if (deviceLanguage == kNames[i]) return i;
    // English is not compared above because it shares index 0 with every unlisted name.
    return 0;
}

std::string LanguageTable::NameOf(int index) { return index >= 0 && index < kCount ? kNames[index] : ""; }

}  // namespace game
