#pragma once

// Loads a JSON data file into a JsonReader. A file that cannot be read or is not valid JSON throws a
// DataError naming the file, and for bad JSON the line and column: "<file>: line 3, column 7: ...".

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/JsonReader.h"

namespace engine {

class JsonFile {
  public:
    static JsonReader Load(const std::filesystem::path& path);
    // Parses text that came from `name` (used in messages) rather than from a file.
    static JsonReader Parse(const std::string& text, const std::string& name);
    // How many times Load has read this file from disk in this process, kept or not: tests check
    // with it that a run reads each of its data files once.
    static int ReadCount(const std::filesystem::path& path);

    // While at least one lives (on any thread), Load parses a given text once: a file read again with
    // the same bytes shares the document parsed first, and an edited file is parsed afresh. Start-up
    // checks every designer file and play then loads the same files again, many of them more than
    // once. Files that fail to parse are not kept; the last one to go forgets every document.
    class KeepParsed {
      public:
        KeepParsed();
        ~KeepParsed();
        KeepParsed(const KeepParsed&) = delete;
        KeepParsed& operator=(const KeepParsed&) = delete;
    };

    // While at least one lives, a file Load has read is not opened again as long as its size and
    // modification time stay the same: a check pass, where several checks look at the same table,
    // opens each file once. A file that failed to load is opened again.
    class ReadOnce {
      public:
        ReadOnce();
        ~ReadOnce();
        ReadOnce(const ReadOnce&) = delete;
        ReadOnce& operator=(const ReadOnce&) = delete;
    };

  private:
    static JsonReader LoadAfresh(const std::filesystem::path& path);
    static std::shared_ptr<const nlohmann::json> ParseDocument(const std::string& text, const std::string& name);
};

}  // namespace engine
