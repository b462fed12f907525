#pragma once

// Hiring the delivery farmers: the hiring panel and the adverts that hire them.

namespace game {

struct DeliveryFeature {
    static void Register();
};

}  // namespace game
