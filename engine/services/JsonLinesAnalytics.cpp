#include "engine/services/JsonLinesAnalytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::function<std::int64_t()> unixMs)
    : file_(std::move(file)), unixMs_(std::move(unixMs)) {
    if (!unixMs_)
        unixMs_ = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        };
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::json line{{"event", name}, {"timeMs", unixMs_()}};
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    line["parameters"] = params;
    std::ofstream out(file_, std::ios::app);
    if (!(out << line.dump() << '\n')) Log::Warning("analytics: cannot write " + file_.string());
}

}  // namespace engine
