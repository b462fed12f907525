#include "engine/io/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "engine/io/DataError.h"

namespace engine {
namespace {

// Keyed by the whole text rather than the path, so a file changed on disk is never served stale and
// two paths to the same bytes share one document.
struct ReadFile {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    std::shared_ptr<const nlohmann::json> document;
};

struct ParsedDocuments {
    std::mutex mutex;
    int keepers = 0;
    int readOnce = 0;
    std::unordered_map<std::string, ReadFile> byPath;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> byText;
    std::unordered_map<std::string, int> reads;
};

ParsedDocuments& Parsed() {
    static ParsedDocuments parsed;
    return parsed;
}

}  // namespace

JsonFile::KeepParsed::KeepParsed() {
    std::lock_guard lock(Parsed().mutex);
    ++Parsed().keepers;
}

JsonFile::KeepParsed::~KeepParsed() {
    std::lock_guard lock(Parsed().mutex);
    if (--Parsed().keepers == 0) Parsed().byText.clear();
}

JsonFile::ReadOnce::ReadOnce() {
    std::lock_guard lock(Parsed().mutex);
    ++Parsed().readOnce;
}

JsonFile::ReadOnce::~ReadOnce() {
    std::lock_guard lock(Parsed().mutex);
    if (--Parsed().readOnce == 0) Parsed().byPath.clear();
}

JsonReader JsonFile::Load(const std::filesystem::path& path) {
    const std::string key = path.lexically_normal().string();
    std::error_code sizeError, timeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    const auto modified = std::filesystem::last_write_time(path, timeError);
    const bool statted = !sizeError && !timeError;
    {
        std::lock_guard lock(Parsed().mutex);
        if (Parsed().readOnce > 0 && statted)
            if (auto it = Parsed().byPath.find(key);
                it != Parsed().byPath.end() && it->second.size == size && it->second.modified == modified)
                return JsonReader(it->second.document, path.string());
    }
    JsonReader read = LoadAfresh(path);
    std::lock_guard lock(Parsed().mutex);
    if (Parsed().readOnce > 0 && statted) Parsed().byPath[key] = {size, modified, read.Document()};
    return read;
}

JsonReader JsonFile::LoadAfresh(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string(), std::string("cannot open the file (") + std::strerror(errno) + ")");
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw DataError(path.string(), "cannot read the file");
    ParsedDocuments& parsed = Parsed();
    bool keeping;
    {
        std::lock_guard lock(parsed.mutex);
        ++parsed.reads[path.lexically_normal().string()];
        keeping = parsed.keepers > 0;
        if (keeping)
            if (auto it = parsed.byText.find(text); it != parsed.byText.end())
                return JsonReader(it->second, path.string());
    }
    // Parsed outside the lock; two threads racing on one new text both parse it and keep either.
    auto document = ParseDocument(text, path.string());
    if (keeping) {
        std::lock_guard lock(parsed.mutex);
        if (parsed.keepers > 0) parsed.byText.emplace(std::move(text), document);
    }
    return JsonReader(document, path.string());
}

int JsonFile::ReadCount(const std::filesystem::path& path) {
    std::lock_guard lock(Parsed().mutex);
    auto it = Parsed().reads.find(path.lexically_normal().string());
    return it == Parsed().reads.end() ? 0 : it->second;
}

JsonReader JsonFile::Parse(const std::string& text, const std::string& name) {
    return JsonReader(ParseDocument(text, name), name);
}

std::shared_ptr<const nlohmann::json> JsonFile::ParseDocument(const std::string& text, const std::string& name) {
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte is the 1-based offset of the character where parsing stopped.
        std::size_t end = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < end; ++i)
            if (text[i] == '\n') ++line, lineStart = i + 1;
        std::size_t column = end - lineStart + 1;
        // Keep nlohmann's description without its "[json.exception...] parse error at ...: " prefix.
        std::string what = e.what();
        if (auto colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
        throw DataError(
            name, "line " + std::to_string(line) + ", column " + std::to_string(column) + ": invalid JSON: " + what);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double, and whatever else the parser refuses past the grammar.
        std::string what = e.what();
        if (auto bracket = what.find("] "); bracket != std::string::npos) what = what.substr(bracket + 2);
        throw DataError(name, "invalid JSON: " + what);
    }
}

}  // namespace engine
