/*
 * Keeps one answer and its time as a small JSON object. NameOf and AnswerNamed translate between
 * the enum and the stored word, and Read accepts only what has the shape Write produces. Failures
 * come back as an empty result or false, with a warning in the log; a missing file is the quiet
 * case.
 */
#include "engine/services/RatingRecord.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
// AnswerNamed searches this list through NameOf, so the spellings live in one place. A new answer
// has to be added both here and to the switch, or it could be written but not read back.
constexpr RatingAnswer kAnswers[] = {RatingAnswer::Refuse, RatingAnswer::Postpone, RatingAnswer::Feedback,
                                     RatingAnswer::Rate};
}  // namespace

const char* RatingRecord::NameOf(RatingAnswer answer) {
    switch (answer) {
        case RatingAnswer::Refuse:
            return "refuse";
        case RatingAnswer::Postpone:
            return "postpone";
        case RatingAnswer::Feedback:
            return "feedback";
        case RatingAnswer::Rate:
            return "rate";
    }
    return "";
}

std::optional<RatingAnswer> RatingRecord::AnswerNamed(const std::string& name) {
    for (RatingAnswer a : kAnswers)
        if (name == NameOf(a)) return a;
    return std::nullopt;
}

std::optional<RatingRecord::Entry> RatingRecord::Read() const {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return std::nullopt;
    std::ifstream in(file_);
    // With exceptions turned off, bad or empty text gives a discarded value, which fails the
    // is_object test below.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    // The order matters: a key is looked up only once it is known to exist, and its type is tested
    // before get converts it. A time of 1.5 is refused, as it is not an integer.
    const bool shaped = doc.is_object() && doc.contains("answer") && doc["answer"].is_string() &&
                        doc.contains("unixSeconds") && doc["unixSeconds"].is_number_integer();
    std::optional<RatingAnswer> answer = shaped ? AnswerNamed(doc["answer"].get<std::string>()) : std::nullopt;
    if (!answer) {
        Log::Warning("rating: " + file_.string() + " is not a record of an answer; it is taken as none");
        return std::nullopt;
    }
    return Entry{*answer, doc["unixSeconds"].get<std::int64_t>()};
}

bool RatingRecord::Write(const Entry& entry) const {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path aside = file_;
    // "rating.json" is written as "rating.json.new" in the same folder, which keeps the rename
    // within one file system.
    aside += ".new";
    {
        std::ofstream out(aside, std::ios::trunc);
        nlohmann::json doc{{"answer", NameOf(entry.answer)}, {"unixSeconds", entry.unixSeconds}};
        if (!(out << doc.dump(2) << '\n')) {
            Log::Warning("rating: cannot write " + aside.string());
            return false;
        }
    }
    // The stream went out of scope above and is closed by now, so its buffered text is handed over
    // before the file takes its final name.
    std::filesystem::rename(aside, file_, ec);
    if (ec) Log::Warning("rating: cannot replace " + file_.string() + ": " + ec.message());
    return !ec;
}

}  // namespace engine
