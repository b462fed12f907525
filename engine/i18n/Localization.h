#pragma once

// The term tables of every language and the current language. A term is a key such as
// "Notification/Tutorial_Harvest"; its text comes from the current language, else from English, else
// the term itself is shown so a missing text is visible on screen (and logged once).

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/i18n/Language.h"

namespace engine {

class Localization {
  public:
    static constexpr const char* kFallbackCode = "en";

    // Reads languages.json and one <code>.json term file per language from `dir`. On failure returns
    // false, sets Error() to a message naming the file and what was wrong, and keeps what it had.
    bool Load(const std::filesystem::path& dir);
    const std::string& Error() const { return error; }

    // Adds or replaces a language and its terms without files (tests, tools).
    void AddLanguage(Language language, std::unordered_map<std::string, std::string> terms);

    // By the name the game uses ("Thai", "Chinese", "Malaysia"). An unknown name changes nothing.
    bool SetLanguage(std::string_view name);
    // By name and code ("Malaysia", "ms-MY"): the language whose name or code matches, code first.
    bool SetLanguage(std::string_view name, std::string_view code);
    const std::string& CurrentLanguage() const;
    const std::string& CurrentCode() const;
    const Language* Current() const;

    std::string GetText(std::string_view term) const;
    // The term's text with every "{0}" replaced by `value`.
    std::string Format(std::string_view term, std::string_view value) const;
    std::string Format(std::string_view term, long long value) const;
    static std::string ReplacePlaceholder(std::string_view text, std::string_view value);

    const std::vector<Language>& Languages() const { return languages; }
    const Language* FindByName(std::string_view name) const;
    const Language* FindByCode(std::string_view code) const;
    const std::vector<std::string>& FallbackFonts() const { return fallbackFonts; }
    // The text of `term` in one language only, or nullptr.
    const std::string* Lookup(std::string_view code, std::string_view term) const;
    // Every term of every language, sorted.
    std::vector<std::string> AllTerms() const;

  private:
    const std::string* LookupIn(const std::string& code, std::string_view term) const;
    void LogMissingOnce(const std::string& code, std::string_view term) const;

    std::vector<Language> languages;
    std::vector<std::string> fallbackFonts;
    std::map<std::string, std::unordered_map<std::string, std::string>> tables;  // by code
    size_t current = 0;
    std::string error;
    mutable std::set<std::string> loggedMissing;
};

}  // namespace engine
