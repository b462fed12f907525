/*
 * Runs the settings panel: a press on a switch or a language card changes a GameManager value,
 * then repaints the matching part of the panel from it. ShowEntry paints the switches, and
 * SetSelectLanguage the cards and the current language's name. idLanguage is the panel's copy of
 * the language key, read in Start and updated with each pick. The music player is not touched
 * here, because AudioController follows the key by itself.
 */
#include "game/setting/SystemSetting.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/RateManager.h"
#include "game/ui/LanguageTable.h"

namespace game {

void SystemSetting::OnCreate() {
    CentredPanel::OnCreate();
    // A key of -1 matches no card, so it becomes 0, the first language, before Start copies it.
    if (GameManager::key_language == -1) GameManager::key_language = 0;
}

void SystemSetting::Start() {
    idLanguage = GameManager::key_language;
    AnimStart();
    SetMusic();
    SetSound();
    SetSelectLanguage();
}

// Activates the look whose index equals the value and hides the others; a value outside the list
// hides them all.
void SystemSetting::ShowEntry(const std::vector<engine::Handle<engine::GameObject>>& looks, int value) {
    for (size_t i = 0; i < looks.size(); ++i)
        if (auto* o = looks[i].Get()) o->SetActive(static_cast<int>(i) == value);
}

void SystemSetting::SetMusicSound() {
    SetMusic();
    SetSound();
}

void SystemSetting::SetMusic() { ShowEntry(onOffMusic, GameManager::key_music); }

void SystemSetting::SetSound() { ShowEntry(onOffSound, GameManager::key_sound); }

void SystemSetting::OnclickBtnSound() {
    // The click comes first, so turning sound off still clicks and turning it on stays silent.
    AudioBtnAll();
    // 0 becomes 1 and anything else becomes 0, so the result is a valid index into the two looks.
    GameManager::key_sound = GameManager::key_sound == 0 ? 1 : 0;
    SetSound();
}

void SystemSetting::OnclickBtnMusic() {
    AudioBtnAll();
    GameManager::key_music = GameManager::key_music == 0 ? 1 : 0;
    SetMusic();
}

void SystemSetting::OnclickClose() {
    AudioBtnAll();
    AnimEnd();
}

void SystemSetting::OnclickRate() {
    AudioBtnAll();
    RateManager::OpenStore();
}

void SystemSetting::OnclickLanguage() {
    AudioBtnAll();
    if (auto* b = boardLanguage.Get()) b->SetActive(true);
}

void SystemSetting::OnclickPickLanguage(int _idLanguage) {
    AudioBtnAll();
    // SetSelectLanguage reads idLanguage, so the copy has to change before the repaint below.
    idLanguage = GameManager::key_language = _idLanguage;
    if (auto* loc = engine().GetService<engine::Localization>()) LanguageTable::Apply(*loc, _idLanguage);
    SetSelectLanguage();
}

void SystemSetting::OnclickCloseLanguage() {
    if (auto* b = boardLanguage.Get()) b->SetActive(false);
}

void SystemSetting::SetSelectLanguage() {
    for (size_t i = 0; i < imgButtonLanguage.size(); ++i) {
        auto* img = imgButtonLanguage[i].Get();
        if (!img) continue;
        bool selected = static_cast<int>(i) == idLanguage;
        img->sprite = spriteSelect[selected ? 1 : 0];
        // The chosen card cannot be pressed again; since the loop visits every card, the one
        // chosen before becomes pressable in the same pass.
        if (auto* b = img->GetComponent<engine::Button>()) b->SetInteractable(!selected);
    }
    if (auto* t = textLanguage.Get()) {
        auto* loc = engine().GetService<engine::Localization>();
        const engine::Language* lang = loc ? loc->FindByName(LanguageTable::NameOf(idLanguage)) : nullptr;
        t->text = lang ? lang->native : LanguageTable::NameOf(idLanguage);
        t->language = lang ? lang->code : "";
    }
}

}  // namespace game
