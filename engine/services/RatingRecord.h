#pragma once

// The player's last answer to the desktop's rating prompt and when it was given, in a small JSON file
// of its own beside the save (the game's saved keys stay as they are). A file that is missing,
// unreadable or of another shape reads as no answer.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/RatingPrompt.h"

namespace engine {

class RatingRecord {
  public:
    struct Entry {
        RatingAnswer answer;
        std::int64_t unixSeconds;
    };

    explicit RatingRecord(std::filesystem::path file) : file_(std::move(file)) {}

    std::optional<Entry> Read() const;
    // Replaces the file as a whole (written aside, then renamed over it); false when it cannot be written.
    bool Write(const Entry& entry) const;
    const std::filesystem::path& file() const { return file_; }

    // "refuse", "postpone", "feedback", "rate".
    static const char* NameOf(RatingAnswer answer);
    static std::optional<RatingAnswer> AnswerNamed(const std::string& name);

  private:
    std::filesystem::path file_;
};

}  // namespace engine
