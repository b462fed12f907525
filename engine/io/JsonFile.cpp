#include "engine/io/JsonFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/io/DataError.h"

namespace engine {

JsonReader JsonFile::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string(), std::string("cannot open the file (") + std::strerror(errno) + ")");
    std::string text{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) throw DataError(path.string(), "cannot read the file");
    return Parse(text, path.string());
}

JsonReader JsonFile::Parse(const std::string& text, const std::string& name) {
    try {
        return JsonReader(std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), name);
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
