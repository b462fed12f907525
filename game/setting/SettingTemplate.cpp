#include "game/setting/SettingTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/setting/SystemSetting.h"
#include "game/ui/LanguageTable.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

constexpr Vec2 kRowSize{780, 150};
constexpr Vec2 kLanguageCard{404, 112};
// What each row keeps clear on its right: the switch, the current language, the card's edge.
constexpr float kSwitchRoom = 260, kCurrentRoom = 320, kEdgeRoom = 40;

// A row card that is one big button: icon, label, and what the row leads to on the right.
// The label takes the row's width up to what the row shows on its right (`right`, from the row's
// right edge), and the height for Thai's taller line at full size.
GameObject* Row(GameObject* board, const std::string& name, float y, const std::string& icon, const std::string& term,
                Button** button, float right) {
    GameObject* row = ui::MakeRect(board, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, kRowSize);
    ui::AddImage(row, "art/ui/kit/line_back.svg");
    *button = ui::AddButton(row);
    GameObject* ic = ui::MakeRect(row, "Icon", {0, 0.5f}, {0, 0.5f}, {80, 3}, {92, 92});
    auto* img = ui::AddImage(ic, icon);
    img->preserveAspect = true;
    img->raycastTarget = false;
    constexpr float kLabelLeft = 150;
    const float width = kRowSize.x - kLabelLeft - right;
    Text* label = PanelKit::Label(row, "Label", {0, 0.5f}, {kLabelLeft + width / 2, 3}, {width, 100}, term, 56);
    label->alignment = TextAnchor::MiddleLeft;
    return row;
}

// The switch's two looks on the right of its row: entry 0 off, entry 1 on.
std::vector<Handle<GameObject>> SwitchLooks(GameObject* row) {
    std::vector<Handle<GameObject>> looks;
    for (const char* art : {"art/ui/kit/switch_off.svg", "art/ui/kit/switch_on.svg"}) {
        // Both looks take the same spot, since SystemSetting::ShowEntry leaves just the one
        // matching the switch value active.
        GameObject* look = ui::MakeRect(row, "Switch", {1, 0.5f}, {1, 0.5f}, {-150, 3}, {200, 91});
        ui::AddImage(look, art)->raycastTarget = false;
        looks.push_back(look);
    }
    return looks;
}
}  // namespace

void SettingTemplate::Build(GameObject& root) {
    auto* panel = root.AddComponent<SystemSetting>();
    GameObject* board = PanelKit::CentredBoard(root, {kBoardWidth, kBoardHeight});
    panel->board = &board->transform();
    PanelKit::Title(board, "Menu/Settings");
    KitPanel::Bind(PanelKit::CloseButton(board), panel, &SystemSetting::OnclickClose);

    Button* b = nullptr;
    GameObject* sound = Row(board, "Sound", 260, "art/ui/icon_sound_on.svg", "Menu/Sound", &b, kSwitchRoom);
    KitPanel::Bind(b, panel, &SystemSetting::OnclickBtnSound);
    panel->onOffSound = SwitchLooks(sound);
    GameObject* music = Row(board, "Music", 80, "art/ui/icon_music_on.svg", "Menu/Music", &b, kSwitchRoom);
    KitPanel::Bind(b, panel, &SystemSetting::OnclickBtnMusic);
    panel->onOffMusic = SwitchLooks(music);
    GameObject* language = Row(board, "Language", -100, "art/ui/kit/icon_globe.svg", "Menu/Language", &b, kCurrentRoom);
    KitPanel::Bind(b, panel, &SystemSetting::OnclickLanguage);
    panel->textLanguage = PanelKit::FitText(language, "Current", {1, 0.5f}, {-165, 3}, {280, 100}, "", 46);
    panel->textLanguage->alignment = TextAnchor::MiddleRight;
    Row(board, "Rate", -280, "art/ui/kit/icon_star.svg", "Menu/Rate_Us", &b, kEdgeRoom);
    KitPanel::Bind(b, panel, &SystemSetting::OnclickRate);

    // The language board covers the settings board and takes its presses while it is open.
    GameObject* langBoard = ui::MakeFull(board, "BoardLanguage");
    ui::AddImage(langBoard, "art/ui/kit/board_centre.svg");
    PanelKit::Title(langBoard, "Menu/Language");
    panel->spriteSelect = {"art/ui/kit/lang_button.svg", "art/ui/kit/lang_button_selected.svg"};
    auto* loc = Engine::Current().GetService<Localization>();
    for (int i = 0; i < LanguageTable::kCount; ++i) {
        const Language* lang = loc ? loc->FindByName(LanguageTable::NameOf(i)) : nullptr;
        float x = i % 2 == 0 ? -210.0f : 210.0f, y = 340 - 130.0f * (i / 2);
        GameObject* card =
            ui::MakeRect(langBoard, "Language" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, kLanguageCard);
        auto* img = ui::AddImage(card, panel->spriteSelect[0]);
        Button* pick = ui::AddButton(card);
        // The selected card shows its own look, not the button's greyed one.
        pick->disabledColor = Color::White();
        KitPanel::Bind(pick, panel, &SystemSetting::OnclickPickLanguage, i);
        // Room on the right for the selected card's tick; a size at which the longest name
        // ("Bahasa Indonesia") fits too, so every card reads alike.
        Text* t = PanelKit::FitText(card, "Name", {0.5f, 0.5f}, {-30, 5}, {330, 100},
                                    lang ? lang->native : LanguageTable::NameOf(i), 36);
        t->language = lang ? lang->code : "";
        panel->imgButtonLanguage.push_back(img);
    }
    Button* back = PanelKit::ArtButton(langBoard, "CloseLanguage", {0.5f, 0.5f}, {0, -440}, {360, 120},
                                       "art/ui/kit/price_coin.svg", "Menu/Close", PanelKit::kOnButton);
    KitPanel::Bind(back, panel, &SystemSetting::OnclickCloseLanguage);
    // Over the settings, Esc and B back out of the language board first.
    back->gameObject().AddComponent<FocusHint>()->cancel = true;
    langBoard->SetActive(false);
    panel->boardLanguage = langBoard;
}

}  // namespace game
