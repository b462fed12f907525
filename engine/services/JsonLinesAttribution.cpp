/*
 * Lets events through two gates before any is written: Init judges the form of the key, and Start,
 * which needs a valid one, opens the sending. An event sent before that is dropped silently; later
 * ones are stamped with the clock's milliseconds and appended to the file.
 */
#include "engine/services/JsonLinesAttribution.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/AttributionSettings.h"
#include "engine/services/StateFile.h"

namespace engine {

JsonLinesAttribution::JsonLinesAttribution(std::filesystem::path file, std::function<std::int64_t()> unixMs)
    : file_(std::move(file)), unixMs_(std::move(unixMs)) {
    if (!unixMs_)
        unixMs_ = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
}

void JsonLinesAttribution::Init(const std::string& devKey) {
    keyValid_ = AttributionSettings::IsValidDevKey(devKey);
    if (!keyValid_) Log::Error("attribution: the developer key is not of the service's form; no event will be sent");
}

void JsonLinesAttribution::Start() {
    // A repeated Start returns here, so the folder is made at most once.
    if (!keyValid_ || started_) return;
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    started_ = true;
}

void JsonLinesAttribution::SendEvent(const std::string& name) {
    if (!started_) return;
    nlohmann::json line{{"event", name}, {"timeMs", unixMs_()}};
    StateFile::AppendLine(file_, line.dump(), "attribution");
}

}  // namespace engine
