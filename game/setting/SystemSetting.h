#pragma once

// The settings panel: the sound and music switches, the store's rating page, and the board of the
// twelve languages. Every choice goes straight into the game state, which the save controller
// writes back; the language takes effect at once and again at every start.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/kit/CentredPanel.h"

namespace game {

class SystemSetting : public CentredPanel {
  public:
    static constexpr const char* kPath = "UIGameplay/systemSetting";
    // The language index shown as selected.
    int idLanguage = 0;
    // Entry i shows exactly when the switch's value is i: 0 off, 1 on.
    std::vector<engine::Handle<engine::GameObject>> onOffSound;
    std::vector<engine::Handle<engine::GameObject>> onOffMusic;
    engine::Handle<engine::GameObject> boardLanguage;
    // One per language index, in index order.
    std::vector<engine::Handle<engine::Image>> imgButtonLanguage;
    // 0: a language button's normal look, 1: the selected one.
    std::array<std::string, 2> spriteSelect;
    // The language row's note: the selected language's own name.
    engine::Handle<engine::Text> textLanguage;

    void OnCreate() override;
    void Start() override;

    void SetMusicSound();
    void SetMusic();
    void SetSound();
    void OnclickBtnSound();
    void OnclickBtnMusic();
    void OnclickClose();
    void OnclickRate();
    void OnclickLanguage();
    void OnclickPickLanguage(int _idLanguage);
    void OnclickCloseLanguage();
    void SetSelectLanguage();

  private:
    static void ShowEntry(const std::vector<engine::Handle<engine::GameObject>>& looks, int value);
};

}  // namespace game
