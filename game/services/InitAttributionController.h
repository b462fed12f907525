#pragma once

// The start-up object of the attribution and advert services: at its creation it initialises and
// starts the attribution service with the build's developer key, then gives the advert service its
// SDK key. The keys are the build's settings (assets/settings/), applied before the first scene.

#include <string>

#include "engine/core/Component.h"

namespace engine {
struct AdvertSettings;
struct AttributionSettings;
}  // namespace engine

namespace game {

class InitAttributionController : public engine::Component {
  public:
    static std::string devKey;
    static std::string sdkKey;

    static void ApplySettings(const engine::AttributionSettings& attribution);
    static void ApplySettings(const engine::AdvertSettings& adverts);

    void OnCreate() override;
};

}  // namespace game
