#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedTextRasterizer.h"
#include "engine/io/AssetPaths.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/RatingPrompt.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveGameController.h"
#include "game/services/AudioControllerTemplate.h"
#include "game/setting/SystemSetting.h"
#include "game/templates/SceneTemplates.h"
#include "game/ui/LanguageTable.h"
#include "game/ui/LoadingFirst.h"
#include "game/ui/UIGameplay.h"
#include "tests/support/GameScenes.h"
#include "tests/support/PanelLook.h"
#include "tests/support/TestWorld.h"

using namespace game;
using GM = GameManager;

namespace {

struct RecordingOpener : engine::UrlOpener {
    std::vector<std::string> urls;
    bool Open(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
};

// The gameplay scene of stage 0 with the game's texts, sound and a URL opener; the panel is opened
// with the screen's settings button, as a player opens it.
class SettingPanel : public ::testing::Test {
  protected:
    SettingPanel() {
        EXPECT_TRUE(localization->Load(engine::AssetPaths::Resolve("i18n"))) << localization->Error();
        w.engine.SetService<engine::Localization>(localization);
        w.engine.SetService<engine::UrlOpener>(opener);
        w.engine.AddSystem<engine::AudioSystem>(engine::AudioDeviceOptions{.headless = true});
        engine::GameObject* audio = w.engine.CreateObject("AudioController");
        AudioControllerTemplate::Build(*audio);
        w.engine.KeepAcrossLoads(audio);
        LanguageTable::Apply(*localization, 0);
    }
    ~SettingPanel() override { DataGame::ClearTables(); }

    SystemSetting* Open() {
        if (!screen) {
            testing_world::LoadGameplayAt(w, 0);
            screen = UIGame::Instance();
        }
        Press("Setting");
        w.RunSeconds(0.6);  // popped in
        return w.engine.FindFirst<SystemSetting>();
    }
    // The first pressable button of that name, pressed as a tap would.
    void Press(const std::string& name) {
        for (auto* b : w.engine.FindAll<engine::Button>())
            if (b->gameObject().name() == name && b->IsPressable()) {
                b->Click();
                w.RunFrames(1);
                return;
            }
        ADD_FAILURE() << "no pressable button " << name;
    }
    engine::Button* Card(SystemSetting* s, int i) { return s->imgButtonLanguage[i]->GetComponent<engine::Button>(); }
    int ButtonSounds() {
        int n = 0;
        // Sounds outlive the scene that made them, so they live with the kept objects.
        for (engine::Scene* s : {&w.engine.activeScene(), &w.engine.persistentScene()})
            for (auto& o : s->objects()) n += !o->IsDestroyQueued() && o->name() == "Audio: button";
        return n;
    }
    static int Shown(const std::vector<engine::Handle<engine::GameObject>>& looks) {
        int shown = -1;
        for (size_t i = 0; i < looks.size(); ++i)
            if (looks[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    testing_world::TestWorld w;
    std::shared_ptr<engine::Localization> localization = std::make_shared<engine::Localization>();
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    UIGameplay* screen = nullptr;
};

}  // namespace

TEST_F(SettingPanel, TheSettingsButtonOpensItFullScreenWithTheSavedChoicesShown) {
    GM::key_music = 0;
    GM::key_language = -1;  // never chosen: the panel reads it as the first language
    SystemSetting* s = Open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().transform().parent(), screen->pointFixAll.Get());
    engine::Rect r = s->GetComponent<engine::RectTransform>()->CanvasRect();
    EXPECT_EQ(r.w, 1080);
    EXPECT_EQ(r.h, 1920);
    EXPECT_EQ(s->board->localScale().x, 1);
    EXPECT_EQ(GM::key_language, 0);
    EXPECT_EQ(Shown(s->onOffSound), 1);
    EXPECT_EQ(Shown(s->onOffMusic), 0);
    EXPECT_FALSE(s->boardLanguage->activeSelf());
}

TEST_F(SettingPanel, SwitchesFlipWithTheClickFirstSoTurningSoundOffStillClicks) {
    SystemSetting* s = Open();
    for (const char* row : {"Sound", "Music"}) {
        SCOPED_TRACE(row);
        int& key = std::string(row) == "Sound" ? GM::key_sound : GM::key_music;
        auto& looks = std::string(row) == "Sound" ? s->onOffSound : s->onOffMusic;
        ASSERT_EQ(key, 1);
        int before = ButtonSounds();
        Press(row);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(Shown(looks), 0);
        // Both rows click here: music off does not silence the button, and sound was still on.
        EXPECT_EQ(ButtonSounds(), before + 1);
        Press(row);
        EXPECT_EQ(key, 1);
        EXPECT_EQ(Shown(looks), 1);
    }
    // From off, the tap that turns sound on makes no sound: the click is played before the flip.
    Press("Sound");
    w.RunSeconds(1);  // the earlier clicks end
    ASSERT_EQ(GM::key_sound, 0);
    Press("Sound");
    EXPECT_EQ(GM::key_sound, 1);
    EXPECT_EQ(ButtonSounds(), 0);
}

TEST_F(SettingPanel, TheSelectedLanguageRefusesTapsAndAnotherTakesOverAtOnce) {
    GM::key_language = 0;
    SystemSetting* s = Open();
    Press("Language");
    ASSERT_TRUE(s->boardLanguage->activeSelf());
    EXPECT_FALSE(Card(s, 0)->IsPressable());
    EXPECT_EQ(s->imgButtonLanguage[0]->sprite, s->spriteSelect[1]);
    // A tap on the selected card lands on the board behind it.
    w.RunSeconds(1);
    int sounds = ButtonSounds();
    Card(s, 0)->Click();
    EXPECT_EQ(ButtonSounds(), sounds);
    EXPECT_EQ(GM::key_language, 0);

    Press("Language3");
    EXPECT_EQ(GM::key_language, 3);
    EXPECT_EQ(s->idLanguage, 3);
    EXPECT_EQ(localization->CurrentLanguage(), "Korean");
    for (int i = 0; i < LanguageTable::kCount; ++i) {
        EXPECT_EQ(Card(s, i)->interactable(), i != 3) << i;
        EXPECT_EQ(s->imgButtonLanguage[i]->sprite, s->spriteSelect[i == 3 ? 1 : 0]) << i;
    }
    EXPECT_TRUE(s->boardLanguage->activeSelf());  // the board stays open
    EXPECT_EQ(s->textLanguage->text, "한국어");
    w.RunFrames(1);
    // The panel's own texts follow within the frame.
    bool korean = false;
    for (auto* t : w.engine.FindAll<engine::Text>()) korean |= t->text == localization->GetText("Menu/Settings");
    EXPECT_TRUE(korean);
    EXPECT_NE(localization->GetText("Menu/Settings"), "Settings");
}

TEST_F(SettingPanel, EveryLanguageIsOfferedUnderItsOwnNameInTheTableOrder) {
    SystemSetting* s = Open();
    ASSERT_EQ(s->imgButtonLanguage.size(), 12u);
    const auto& languages = localization->Languages();
    ASSERT_EQ(languages.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(languages[i].name, LanguageTable::NameOf(i)) << i;
        auto* name =
            s->imgButtonLanguage[i]->gameObject().transform().GetChild(0)->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(name->text, languages[i].native) << i;
        EXPECT_EQ(name->language, languages[i].code) << i;
    }
    // Chinese and Malay, which no device language picks, are reachable here.
    Press("Language");
    Press("Language10");
    EXPECT_EQ(localization->CurrentLanguage(), "Chinese");
    Press("Language11");
    EXPECT_EQ(localization->CurrentLanguage(), "Malaysia");
    EXPECT_EQ(localization->CurrentCode(), "ms-MY");
}

TEST_F(SettingPanel, TheChoiceSurvivesClosingTheBoardAndThePanel) {
    SystemSetting* s = Open();
    Press("Language");
    Press("Language5");
    int sounds = ButtonSounds();
    Press("CloseLanguage");  // the language board's own button: no sound
    EXPECT_EQ(ButtonSounds(), sounds);
    EXPECT_FALSE(s->boardLanguage->activeSelf());
    Press("Language");
    EXPECT_FALSE(Card(s, 5)->interactable());
    EXPECT_EQ(s->imgButtonLanguage[5]->sprite, s->spriteSelect[1]);

    // The panel's close button pops the board out and removes the panel.
    s->OnclickCloseLanguage();
    engine::Handle<SystemSetting> panel(s);
    Press("Close");
    EXPECT_NE(panel.Get(), nullptr);
    w.RunSeconds(0.3);
    EXPECT_EQ(panel.Get(), nullptr);
    s = Open();
    EXPECT_EQ(s->idLanguage, 5);
    EXPECT_FALSE(Card(s, 5)->interactable());
    EXPECT_EQ(localization->CurrentLanguage(), "German");
}

// A desktop has no store: the row opens the game's page that the rating settings name.
TEST_F(SettingPanel, TheRateRowOpensTheGamesPage) {
    struct PagePrompt : engine::RatingPrompt {
        engine::RatingSettings page{"", "", "https://example.org/orchardine"};
        bool Show(std::function<void(engine::RatingAnswer)>) override { return false; }
        const engine::RatingSettings& settings() const override { return page; }
    };
    w.engine.SetService<engine::RatingPrompt>(std::make_shared<PagePrompt>());
    Open();
    Press("Rate");
    EXPECT_EQ(opener->urls, std::vector<std::string>{"https://example.org/orchardine"});
}

// Picking Malay is saved and applied by the next launch's start screen.
TEST(SettingLaunch, IndexElevenIsStoredAndTheNextLaunchAppliesMalay) {
    auto store = std::make_shared<engine::MemoryStore>();
    {
        testing_world::TestWorld w;
        w.engine.SetService<engine::KeyValueStore>(store);
        auto texts = std::make_shared<engine::Localization>();
        ASSERT_TRUE(texts->Load(engine::AssetPaths::Resolve("i18n")));
        w.engine.SetService<engine::Localization>(texts);
        engine::GameObject* save = w.engine.CreateObject("SaveGameController");
        save->AddComponent<SaveGameController>();
        w.engine.KeepAcrossLoads(save);
        testing_world::LoadGameplayAt(w, 0);
        UIGame::Instance()->OnclickSetting();
        w.RunSeconds(0.6);
        SystemSetting* s = w.engine.FindFirst<SystemSetting>();
        s->OnclickLanguage();
        s->imgButtonLanguage[11]->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(GM::key_language, 11);
        EXPECT_EQ(texts->CurrentLanguage(), "Malaysia");
        w.engine.SendApplicationQuit();
        DataGame::ClearTables();
    }
    testing_world::TestWorld next;  // a fresh game state
    next.engine.SetService<engine::KeyValueStore>(store);
    auto texts = std::make_shared<engine::Localization>();
    ASSERT_TRUE(texts->Load(engine::AssetPaths::Resolve("i18n")));
    next.engine.SetService<engine::Localization>(texts);
    ASSERT_EQ(GM::key_language, -1);
    LoadingFirst::deviceLanguage = [] { return std::string("Vietnamese"); };
    SceneTemplates::Register(next.engine, {});
    next.engine.LoadSceneNow(SceneTemplates::kFirstScene);
    next.RunFrames(2);
    EXPECT_EQ(GM::key_language, 11);
    EXPECT_EQ(texts->CurrentLanguage(), "Malaysia");
    EXPECT_EQ(texts->CurrentCode(), "ms-MY");
    DataGame::ClearTables();
}

// Drawn with the shipped fonts in every language at the small phone size, and in each script at
// the large one: the settings board and the language board read inside their boxes.
// ORCHARDINE_LOOK_DIR keeps the pictures.
TEST_F(SettingPanel, BothBoardsReadCleanlyInEveryLanguage) {
    engine::LocalizedTextRasterizer text(localization.get());
    engine::RenderSystem::Install(w.engine)->SetTextRasterizer(&text);
    testing_world::LookCamera camera(w.engine);
    SystemSetting* s = Open();
    for (int i = 0; i < LanguageTable::kCount; ++i) {
        Press("Language");
        if (i != GM::key_language) Press("Language" + std::to_string(i));
        for (bool board : {true, false}) {
            if (!board) s->OnclickCloseLanguage();
            w.RunFrames(1);
            // English, Korean, Russian, Thai, Chinese.
            bool script = i == 0 || i == 3 || i == 8 || i == 9 || i == 10;
            for (auto [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
                if (width == 1080 && !script) continue;
                std::string name = std::string("setting_") + localization->CurrentCode() +
                                   (board ? "_languages_" : "_") + std::to_string(width) + ".png";
                SCOPED_TRACE(name);
                ASSERT_TRUE(camera.Shoot(width, height, name));
                // The language board hides the settings board beneath it.
                engine::GameObject& shown = board ? *s->boardLanguage.Get() : s->gameObject();
                EXPECT_EQ(testing_world::TextProblems(shown), std::vector<std::string>{});
            }
        }
    }
}
