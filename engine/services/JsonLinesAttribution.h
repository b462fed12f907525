#pragma once

// The desktop's attribution service: each event becomes one JSON line, {"event", "timeMs"}, appended
// to a file. It sends only once started with a key of the service's form; the key itself is never
// written or logged.

#include <filesystem>
#include <functional>

#include "engine/services/AttributionService.h"

namespace engine {

class JsonLinesAttribution : public AttributionService {
  public:
    explicit JsonLinesAttribution(std::filesystem::path file, std::function<std::int64_t()> unixMs = nullptr);

    void Init(const std::string& devKey) override;
    void Start() override;
    void SendEvent(const std::string& name) override;

    bool started() const { return started_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::function<std::int64_t()> unixMs_;
    bool keyValid_ = false;
    bool started_ = false;
};

}  // namespace engine
