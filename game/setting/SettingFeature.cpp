/*
 * Registers the settings feature: the stored sound, music and language values, and the panel with
 * its builder and its opener.
 */
#include "game/setting/SettingFeature.h"

#include "game/core/GameManager.h"
#include "game/setting/SettingTemplate.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/IGameplayScreen.h"
#include "game/ui/LanguageTable.h"
#include "game/wiring/Features.h"

namespace game {

void SettingFeature::Register() {
    Feature f;
    f.name = "setting";
    // Each key ties a stored name to a GameManager field and its default. Sound and music start at
    // 1, on; with twelve languages the language runs from -1 to 11.
    f.storeKeys = {
        StoreKey::Int(2, "key_sound", &GameManager::key_sound, 1, StoreKey::Range{0, 1}),
        StoreKey::Int(3, "key_music", &GameManager::key_music, 1, StoreKey::Range{0, 1}),
        // -1 until a language is chosen, which the start then takes from the device.
        StoreKey::Int(17, "key_language", &GameManager::key_language, -1,
                      StoreKey::Choice(-1, LanguageTable::kCount - 1)),
    };
    f.panels = {{SystemSetting::kPath, PanelPlace::Middle, &SettingTemplate::Build,
                 [](IGameplayScreen& screen) { screen.ShowUISetting(); }}};
    Features::Add(std::move(f));
}

}  // namespace game
