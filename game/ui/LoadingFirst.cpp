#include "game/ui/LoadingFirst.h"

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/io/Clock.h"
#include "engine/services/DeviceInfo.h"
#include "game/core/GameManager.h"
#include "game/daily/DailyTuning.h"
#include "game/services/AudioController.h"
#include "game/ui/LanguageTable.h"

namespace game {

std::string (*LoadingFirst::deviceLanguage)() = [] { return engine::DeviceInfo::SystemLanguage(); };

void LoadingFirst::Start() {
    checkLanguage();
    RefreshNewDay();
}

void LoadingFirst::checkLanguage() {
    if (GameManager::key_language == -1) {
        GameManager::key_language = 0;
        GameManager::key_language = LanguageTable::IndexOfDeviceLanguage(deviceLanguage());
    }
    if (auto* loc = engine().GetService<engine::Localization>()) LanguageTable::Apply(*loc, GameManager::key_language);
}

void LoadingFirst::RefreshNewDay() {
    auto* clock = engine().GetService<engine::Clock>();
    if (!clock) return;
    int day = clock->Now().dayOfYear;
    if (day == GameManager::saveDay) return;
    // A clock set back from far ahead: its day is taken as seen, with nothing unlocked for it.
    if (clock->WentBack()) {
        GameManager::saveDay = day;
        return;
    }
    // The reward's own days only: a stored tail is a later build's to mark.
    std::vector<int>& days = GameManager::bonusDailyRewards;
    for (size_t i = 0; i < days.size() && i < static_cast<size_t>(DailyTuning::kBoxes); ++i) {
        if (days[i] == 0) {
            days[i] = 1;
            break;
        }
    }
    GameManager::saveDay = day;
}

void LoadingFirst::OnclickTapToStart() {
    if (auto* audio = AudioController::Instance()) audio->SoundBtnAll();
    engine().LoadScene("Loading");
}

}  // namespace game
