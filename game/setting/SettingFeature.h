#pragma once

// The settings panel: its template under the screen's settings path.

namespace game {

struct SettingFeature {
    static void Register();
};

}  // namespace game
