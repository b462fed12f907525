#pragma once

// The services' designer files.

namespace game {

struct ServicesFeature {
    static void Register();
};

}  // namespace game
