/*
 * Loads a table of languages with one term file each, and answers term look-ups in the current
 * language. Load reads and checks everything into local containers and replaces the live data only
 * at the end, so a failed load leaves the languages and terms as they were and puts the reason in
 * error. The current language is held as an index into languages, while the term tables are keyed
 * by language code. GetText tries the current language, then the fallback language, then returns
 * the term itself, and both Format overloads build on it.
 */
#include "engine/i18n/Localization.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/AssetPaths.h"

namespace engine {
namespace {

// Lets the accessors below return a reference even when there is no current language.
const std::string kEmpty;

// Fills out only on success; on failure error names the file and the cause.
bool ReadJson(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    // Parsing from memory is several times quicker than through the stream, with the same messages.
    std::string text{std::istreambuf_iterator<char>(in), {}};
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        error = file.string() + ": not valid JSON (" + e.what() + ")";
        return false;
    }
    return true;
}

bool ReadString(const nlohmann::json& obj, const char* field, std::string& out, const std::string& where,
                std::string& error) {
    auto it = obj.find(field);
    // The type test must come before get_ref, which throws when the value is not a string.
    if (it == obj.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        error = where + ": field \"" + field + "\" must be a non-empty string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadStringList(const nlohmann::json& obj, const char* field, std::vector<std::string>& out,
                    const std::string& where, std::string& error) {
    auto it = obj.find(field);
    // The list is optional: a missing field succeeds and leaves out as it was. A bad element fails
    // after earlier ones were appended, so callers must drop out on failure.
    if (it == obj.end()) return true;
    if (!it->is_array()) {
        error = where + ": field \"" + field + "\" must be an array of strings";
        return false;
    }
    for (const auto& v : *it) {
        if (!v.is_string()) {
            error = where + ": field \"" + field + "\" must be an array of strings";
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

}  // namespace

bool Localization::Load(const std::filesystem::path& dir) {
    const auto tableFile = dir / "languages.json";
    nlohmann::json root;
    if (!ReadJson(tableFile, root, error)) return false;
    const std::string where = tableFile.string();
    if (!root.is_object() || !root.contains("languages") || !root["languages"].is_array()) {
        error = where + ": expected an object with a \"languages\" array";
        return false;
    }
    std::vector<std::string> newFallback;
    if (!ReadStringList(root, "fallbackFonts", newFallback, where, error)) return false;

    std::vector<Language> newLanguages;
    std::map<std::string, std::unordered_map<std::string, std::string>> newTables;
    for (size_t i = 0; i < root["languages"].size(); ++i) {
        const auto& entry = root["languages"][i];
        const std::string at = where + ": languages[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            error = at + ": expected an object";
            return false;
        }
        Language lang;
        if (!ReadString(entry, "name", lang.name, at, error) || !ReadString(entry, "code", lang.code, at, error) ||
            !ReadString(entry, "native", lang.native, at, error) ||
            !ReadString(entry, "script", lang.script, at, error) ||
            !ReadStringList(entry, "fonts", lang.fonts, at, error))
            return false;
        if (lang.script.size() != 4) {
            error = at + ": field \"script\" must be a four-letter script tag such as \"Latn\"";
            return false;
        }
        // Names and codes must both be unique, because FindByName and FindByCode return the first
        // match and a second entry with the same code would share its term table.
        for (const auto& other : newLanguages) {
            if (other.name == lang.name || other.code == lang.code) {
                error = at + ": name \"" + lang.name + "\" or code \"" + lang.code + "\" is listed twice";
                return false;
            }
        }
        // The code becomes a file name, so it is checked before the path is built from it.
        if (std::string problem = AssetPaths::PathProblem(lang.code); !problem.empty()) {
            error = at + ": code \"" + lang.code + "\" names no file of its own: " + problem;
            return false;
        }
        const auto termFile = dir / (lang.code + ".json");
        nlohmann::json terms;
        if (!ReadJson(termFile, terms, error)) return false;
        if (!terms.is_object()) {
            error = termFile.string() + ": expected an object of \"term\": \"text\" pairs";
            return false;
        }
        auto& table = newTables[lang.code];
        for (const auto& [term, text] : terms.items()) {
            if (!text.is_string()) {
                error = termFile.string() + ": term \"" + term + "\" must have a string text";
                return false;
            }
            table.emplace(term, text.get<std::string>());
        }
        newLanguages.push_back(std::move(lang));
    }
    // An empty table is refused, so after a successful load index 0 is a valid current language.
    if (newLanguages.empty()) {
        error = where + ": the \"languages\" array is empty";
        return false;
    }

    // A copy, because CurrentCode refers into the languages that are about to be replaced.
    const std::string previous = CurrentCode();
    languages = std::move(newLanguages);
    tables = std::move(newTables);
    fallbackFonts = std::move(newFallback);
    loggedMissing.clear();
    error.clear();
    current = 0;
    // A reload keeps the chosen language by its code, even if its place in the table moved. The
    // first load looks for the fallback code instead. If the code sought is not in the new table,
    // the first language stays current.
    const Language* keep = FindByCode(previous.empty() ? kFallbackCode : previous);
    if (keep) current = static_cast<size_t>(keep - languages.data());
    return true;
}

void Localization::AddLanguage(Language language, std::unordered_map<std::string, std::string> terms) {
    // Stored before language is moved from below, while its code can still be read.
    tables[language.code] = std::move(terms);
    // New terms can change what is missing, so warnings may be given again.
    loggedMissing.clear();
    for (auto& existing : languages) {
        if (existing.code == language.code) {
            // Replaced in place, so the other languages keep their positions and current still
            // points at the same entry.
            existing = std::move(language);
            return;
        }
    }
    languages.push_back(std::move(language));
}

bool Localization::SetLanguage(std::string_view name) {
    const Language* lang = FindByName(name);
    if (!lang) {
        Log::Warning("i18n: unknown language \"" + std::string(name) + "\"");
        return false;
    }
    // Kept as an index because a pointer would dangle once AddLanguage makes the vector grow. An
    // unknown name leaves the current language unchanged.
    current = static_cast<size_t>(lang - languages.data());
    return true;
}

bool Localization::SetLanguage(std::string_view name, std::string_view code) {
    const Language* lang = FindByCode(code);
    // The code decides when both are known; the name is used only if no language has that code.
    if (!lang) lang = FindByName(name);
    if (!lang) {
        Log::Warning("i18n: unknown language \"" + std::string(name) + "\" (" + std::string(code) + ")");
        return false;
    }
    current = static_cast<size_t>(lang - languages.data());
    return true;
}

const Language* Localization::Current() const { return current < languages.size() ? &languages[current] : nullptr; }
const std::string& Localization::CurrentLanguage() const { return Current() ? Current()->name : kEmpty; }
const std::string& Localization::CurrentCode() const { return Current() ? Current()->code : kEmpty; }

const Language* Localization::FindByName(std::string_view name) const {
    for (const auto& lang : languages)
        if (lang.name == name) return &lang;
    return nullptr;
}

const Language* Localization::FindByCode(std::string_view code) const {
    for (const auto& lang : languages)
        if (lang.code == code) return &lang;
    return nullptr;
}

// Returns null both for an unknown code and for an unknown term. The pointer refers into the
// table, so it must not be kept across a Load or an AddLanguage that replaces that table.
const std::string* Localization::LookupIn(const std::string& code, std::string_view term) const {
    auto table = tables.find(code);
    if (table == tables.end()) return nullptr;
    auto it = table->second.find(std::string(term));
    return it == table->second.end() ? nullptr : &it->second;
}

const std::string* Localization::Lookup(std::string_view code, std::string_view term) const {
    return LookupIn(std::string(code), term);
}

void Localization::LogMissingOnce(const std::string& code, std::string_view term) const {
    // The newline keeps code and term apart, so "a" with "bc" and "ab" with "c" make different
    // keys.
    std::string key = code + '\n' + std::string(term);
    if (!loggedMissing.insert(key).second) return;
    Log::Warning("i18n: term \"" + std::string(term) + "\" has no text in \"" + code + "\"");
}

std::string Localization::GetText(std::string_view term) const {
    const std::string& code = CurrentCode();
    if (const std::string* text = LookupIn(code, term)) return *text;
    LogMissingOnce(code, term);
    // When the fallback language is already current, a second search would find nothing new.
    if (code != kFallbackCode) {
        if (const std::string* text = LookupIn(kFallbackCode, term)) return *text;
        LogMissingOnce(kFallbackCode, term);
    }
    return std::string(term);
}

std::string Localization::ReplacePlaceholder(std::string_view text, std::string_view value) {
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string out;
    out.reserve(text.size() + value.size());
    size_t from = 0;
    // The search resumes after each placeholder in the source text, so a value that itself
    // contains "{0}" is not expanded again. "{0}/{0}" with "5" gives "5/5", and text without a
    // placeholder comes back unchanged.
    for (size_t at; (at = text.find(kPlaceholder, from)) != std::string_view::npos; from = at + kPlaceholder.size()) {
        out.append(text.substr(from, at - from));
        out.append(value);
    }
    out.append(text.substr(from));
    return out;
}

std::string Localization::Format(std::string_view term, std::string_view value) const {
    return ReplacePlaceholder(GetText(term), value);
}

std::string Localization::Format(std::string_view term, long long value) const {
    // The temporary string lives until the call returns, and the result is a string of its own, so
    // the view does not outlast its text.
    return Format(term, std::string_view(std::to_string(value)));
}

std::vector<std::string> Localization::AllTerms() const {
    // The set merges terms that several languages share and returns them in sorted order.
    std::set<std::string> all;
    for (const auto& [code, table] : tables)
        for (const auto& [term, text] : table) all.insert(term);
    return {all.begin(), all.end()};
}

}  // namespace engine
