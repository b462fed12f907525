#include "game/templates/SceneTemplates.h"

#include "engine/core/Engine.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/timing/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/DataGame.h"
#include "game/core/EventManager.h"
#include "game/core/GameTables.h"
#include "game/core/SaveGameController.h"
#include "game/core/TuningRegistry.h"
#include "game/services/AdsVideoController.h"
#include "game/services/AudioControllerTemplate.h"
#include "game/services/InitAttributionController.h"
#include "game/services/NotificationManager.h"
#include "game/services/NotificationTuning.h"
#include "game/templates/GameplayTemplate.h"
#include "game/ui/LoadingController.h"
#include "game/ui/LoadingFirst.h"
#include "game/ui/PauseController.h"
#include "game/ui/TestGame.h"
#include "game/ui/kit/PanelKit.h"

namespace game {

namespace {
using namespace engine;

constexpr Color kSky{0.55f, 0.80f, 0.45f, 1};
constexpr Color kCream{1.0f, 0.96f, 0.84f, 1};
constexpr Color kWood{0.29f, 0.165f, 0.086f, 1};

// Called for the start and loading scenes; BuildGamePlay does not use it.
void AddCamera(Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->backgroundColor = kSky;
}

// The services that live for the whole run, made by the first scene that holds them.
void AddLongLivedObjects(Engine& e, const SceneOptions& options) {
    // The saved state loads first, so that everything after it reads the player's values.
    e.CreateObject("SaveGameController")->AddComponent<SaveGameController>();
    if (!e.FindFirst<DataGame>(true)) {
        GameObject* o = e.CreateObject("DataGame");
        // The tables the start-up check kept: a new run's first scene reads no file for them.
        Tuning<GameTables>().FillInto(*o->AddComponent<DataGame>());
        // Kept so its start step runs once per run: the tables are appended, never replaced.
        e.KeepAcrossLoads(o);
    }
    // Each of these keeps its first copy for the whole run and lets later copies go.
    AudioControllerTemplate::Build(*e.CreateObject("AudioController"));
    // The advert service gets its key here, before the advert controller asks it for adverts.
    e.CreateObject("InitAttributionController")->AddComponent<InitAttributionController>();
    e.CreateObject("AdsVideoController")->AddComponent<AdsVideoController>();
    auto* notifications = e.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
    notifications->tuning = Tuning<NotificationTuning>();
    PauseController::Build(*e.CreateObject("PauseController"));
    if (options.testSetup) {
        auto* t = e.CreateObject("TestGame")->AddComponent<TestGame>();
        t->isTestGame = options.testSetup->isTestGame;
        t->totalCoin = options.testSetup->totalCoin;
        t->totalGem = options.testSetup->totalGem;
        t->stage = options.testSetup->stage;
    }
}

// The farm at morning behind both screens, and the game's name on its wooden sign at the top.
void Backdrop(GameObject* canvas, float signY, float signScale) {
    ui::AddImage(ui::MakeFull(canvas, "Background"), "art/ui/title/backdrop.svg")->raycastTarget = false;
    GameObject* sign =
        ui::MakeRect(canvas, "Sign", {0.5f, 1}, {0.5f, 1}, {0, signY}, {980 * signScale, 380 * signScale});
    ui::AddImage(sign, "art/ui/title/sign.svg")->raycastTarget = false;
    // On the plank's face, in light letters with a dark wood rim so they read as carved and painted.
    GameObject* name = ui::MakeRect(sign, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 36 * signScale},
                                    {800 * signScale, 170 * signScale});
    Text* title = ui::AddText(name, "Orchardine", 150 * signScale, kCream);
    title->wrap = false;
    title->bestFit = true;
    title->minFontSize = PanelKit::kReadableSize;
    title->rimWidth = 9 * signScale;
    title->rimColor = kWood;
    title->raycastTarget = false;
}

void BuildStart(Engine& e, const SceneOptions& options) {
    AddLongLivedObjects(e, options);
    AddCamera(e);
    auto* loading = e.CreateObject("LoadingFirst")->AddComponent<LoadingFirst>();

    GameObject* canvas = ui::MakeCanvas(nullptr, "Canvas");
    Backdrop(canvas, -300, 1);
    // The crops of the first fields along the fence, and the stall they are sold at on the lane.
    const char* crops[] = {"wheat", "carrot", "pumpkin", "tomato", "corn"};
    for (int i = 0; i < 5; ++i) {
        GameObject* c = ui::MakeRect(canvas, crops[i], {0.5f, 0.5f}, {0.5f, 0.5f}, {-380.0f + 190 * i, 40}, {160, 160});
        ui::AddImage(c, std::string("art/crops/") + crops[i] + ".svg")->preserveAspect = true;
    }
    GameObject* stall = ui::MakeRect(canvas, "Stall", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {560, 330});
    ui::AddImage(stall, "art/buildings/sell_shop.svg")->preserveAspect = true;

    GameObject* tap = ui::MakeRect(canvas, "TapToStart", {0.5f, 0}, {0.5f, 0}, {0, 330}, {760, 160});
    ui::AddImage(tap, "art/ui/kit/price_coin.svg")->raycastTarget = false;
    PanelKit::Label(tap, "Text", {0.5f, 0.5f}, {0, 8}, {680, 104}, "Menu/Tap_To_Start", 72, PanelKit::kOnButton)
        ->rimWidth = 4;
    Tweens::Scale(tap->transform(), 1.08f, 0.8f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // The whole screen is the tap area.
    GameObject* area = ui::MakeFull(canvas, "TapArea");
    ui::AddImage(area, "", Color{1, 1, 1, 0});
    Handle<LoadingFirst> target(loading);
    ui::AddButton(area)->onClick = [target] {
        if (auto* l = target.Get()) l->OnclickTapToStart();
    };
    // The pad's A shows on the caption, not the screen's corner.
    area->AddComponent<FocusHint>()->badgeAt = tap;
}

void BuildLoading(Engine& e) {
    AddCamera(e);
    GameObject* canvas = ui::MakeCanvas(nullptr, "Canvas");
    Backdrop(canvas, -300, 1);
    GameObject* board = ui::MakeRect(canvas, "Board", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {900, 360});
    ui::AddImage(board, "art/ui/title/loading_board.svg")->raycastTarget = false;
    PanelKit::Label(board, "Label", {0.5f, 0.5f}, {0, 70}, {780, 100}, "Menu/Loading", 68);
    GameObject* back = ui::MakeRect(board, "BarBack", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {760, 84});
    ui::AddImage(back, "art/ui/kit/level_back.svg");
    GameObject* fill = ui::MakeRect(back, "BarFill", {0, 0}, {1, 1}, {0, 0}, {-16, -16});
    auto* bar = ui::AddImage(fill, "art/ui/kit/level_fill.svg");
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0;
    auto* controller = e.CreateObject("LoadingController")->AddComponent<LoadingController>();
    controller->clipBar = bar;
}

void BuildGamePlay(Engine& e) { GameplayTemplate::Build(e); }
}  // namespace

// Only stores the builders. The tables are read when the start scene is built, so a bad one throws
// then and not from this call.
void SceneTemplates::Register(Engine& engine, const SceneOptions& options) {
    GameplayTemplate::Register(engine);
    // Captured by value, since the builder can run after the caller's options are gone, and more
    // than once.
    engine.RegisterScene(kFirstScene, [options](Engine& e) { BuildStart(e, options); });
    engine.RegisterScene("Loading", [](Engine& e) { BuildLoading(e); });
    engine.RegisterScene("GamePlay", [](Engine& e) { BuildGamePlay(e); });
}

}  // namespace game
