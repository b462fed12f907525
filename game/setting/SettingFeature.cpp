#include "game/setting/SettingFeature.h"

#include "game/core/GameManager.h"
#include "game/setting/SettingTemplate.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/IGameplayScreen.h"
#include "game/wiring/Features.h"

namespace game {

void SettingFeature::Register() {
    Feature f;
    f.name = "setting";
    f.storeKeys = {
        StoreKey::Int(2, "key_sound", &GameManager::key_sound, StoreKey::Range{0, 1}),
        StoreKey::Int(3, "key_music", &GameManager::key_music, StoreKey::Range{0, 1}),
        // -1 until a language is chosen; 11 is the last of the languages.
        StoreKey::Int(17, "key_language", &GameManager::key_language, StoreKey::Range{-1, 11}),
    };
    f.panels = {{SystemSetting::kPath, PanelPlace::Middle, &SettingTemplate::Build,
                 [](IGameplayScreen& screen) { screen.ShowUISetting(); }}};
    Features::Add(std::move(f));
}

}  // namespace game
