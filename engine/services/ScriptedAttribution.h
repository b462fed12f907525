#pragma once

// The attribution service of tests: records the key it was given, whether it was started and every
// event, in order.

#include <string>
#include <vector>

#include "engine/services/AttributionService.h"

namespace engine {

class ScriptedAttribution : public AttributionService {
  public:
    void Init(const std::string& devKey) override {
        devKey_ = devKey;
        calls_.push_back("Init");
    }
    void Start() override {
        started_ = true;
        calls_.push_back("Start");
    }
    void SendEvent(const std::string& name) override { events_.push_back(name); }

    const std::string& devKey() const { return devKey_; }
    bool started() const { return started_; }
    // "Init" and "Start" in the order they came.
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<std::string>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }

  private:
    std::string devKey_;
    bool started_ = false;
    std::vector<std::string> calls_;
    std::vector<std::string> events_;
};

}  // namespace engine
