/*
 * Turns locale settings into an English language name and reports the SDL platform string. The
 * environment overload hands std::getenv to the getter overload, which picks the first variable
 * that says something and passes its value to LanguageNameOfLocale. Nothing is cached, so a
 * changed variable shows on the next call.
 */
#include "engine/services/DeviceInfo.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {

std::string DeviceInfo::LanguageNameOfLocale(const std::string& locale) {
    // Keys are lower-case letters only, matching how the code is cut out below. One language may
    // have two keys, as Indonesian has "id" and the older "in".
    static const std::map<std::string, std::string> names{
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"},    {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},
        {"en", "English"},    {"et", "Estonian"},   {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},
        {"de", "German"},     {"el", "Greek"},      {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},
        {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},          {"tr", "Turkish"},
        {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"hi", "Hindi"},     {"ms", "Malay"},
    };
    std::string code;
    // Stops at the first non-letter: "pt_BR.UTF-8" gives "pt", so region and encoding play no
    // part. The cast to unsigned char is needed because isalpha is undefined for negative values.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

std::string DeviceInfo::SystemLanguage(const std::function<const char*(const char*)>& get) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = get(var);
        if (!v || !*v) continue;
        std::string value = v;
        // LANGUAGE may hold a priority list: "vi:en" is cut to "vi". Without a colon find gives
        // npos and the whole value stays.
        if (std::string(var) == "LANGUAGE") value = value.substr(0, value.find(':'));
        // "C" and "POSIX" say nothing about the language; keep looking.
        if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) continue;
        // The first variable to get this far decides, even when its code is not in the table and
        // the answer is "Unknown".
        return LanguageNameOfLocale(value);
    }
    return "Unknown";
}

std::string DeviceInfo::SystemLanguage() {
    return SystemLanguage([](const char* name) { return std::getenv(name); });
}

std::string DeviceInfo::Platform() { return SDL_GetPlatform(); }

}  // namespace engine
