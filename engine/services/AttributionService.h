#pragma once

// The attribution service: initialised with the developer key the service issued, started once,
// then told of named milestones without values. Backends: the desktop's JSON-lines file and a
// recording one for tests.

#include <string>

namespace engine {

class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void Init(const std::string& devKey) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

}  // namespace engine
