#include "game/setting/SettingFeature.h"

#include "game/setting/SettingTemplate.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void SettingFeature::Register() {
    Feature f;
    f.name = "setting";
    f.panels = {{SystemSetting::kPath, PanelPlace::Middle, &SettingTemplate::Build,
                 [](IGameplayScreen& screen) { screen.ShowUISetting(); }}};
    Features::Add(std::move(f));
}

}  // namespace game
