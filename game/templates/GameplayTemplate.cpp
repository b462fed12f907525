/*
 * Assembles the gameplay scene in code and registers the templates it uses. Build works in order
 * of dependency: the player's parts come first, the camera takes those parts, and the screen takes
 * both. BuildScreen lays out the canvas and stores the pieces in UIGameplay's fields, while the
 * buttons call back into that screen through a handle. Build then puts the main parts into the
 * shared context, loads the map and wires everything together last.
 */
#include "game/templates/GameplayTemplate.h"

#include "engine/core/Engine.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/TuningRegistry.h"
#include "game/economy/PetController.h"
#include "game/harvest/BladeController.h"
#include "game/harvest/HarvestTemplates.h"
#include "game/harvest/HarvestTuning.h"
#include "game/player/CameraFollow.h"
#include "game/player/JoytickController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTemplate.h"
#include "game/player/TutorialChat.h"
#include "game/services/AudioController.h"
#include "game/templates/MapTemplates.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/QuestCounters.h"
#include "game/ui/ScreenTuning.h"
#include "game/ui/TriggerUI.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/CounterBox.h"
#include "game/ui/kit/PanelKit.h"
#include "game/wiring/Features.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
using namespace engine;

// The kit's counter: a pill with its icon inside the left end and a number that shrinks to fit.
constexpr Vec2 kPill{330, 96};

// Returns the number's text, which is what callers update. The two optional outputs give the whole
// pill, for hiding it, and its icon, for changing it.
Text* Counter(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, const std::string& icon,
              Handle<GameObject>* rootOut = nullptr, Handle<Image>* iconOut = nullptr) {
    CounterBox* counter = PanelKit::Counter(parent, name, anchor, pos, kPill, icon);
    if (rootOut) *rootOut = &counter->gameObject();
    if (iconOut) *iconOut = counter->icon;
    return counter->text.Get();
}

// Makes a square button from a background and an icon. Both anchors are the same point, so the
// button keeps its size whatever the canvas measures.
Button* IconButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, const std::string& back,
                   const std::string& icon, float size = 130) {
    GameObject* b = ui::MakeRect(parent, name, anchor, anchor, pos, {size, size});
    ui::AddImage(b, back);
    auto* button = ui::AddButton(b);
    // The icon stretches with the button less 35 percent: at the default 130 it is 84.5 wide, and
    // at 120 it is 78.
    GameObject* ic = ui::MakeRect(b, "Icon", {0, 0}, {1, 1}, {0, 0}, {-size * 0.35f, -size * 0.35f});
    auto* img = ui::AddImage(ic, icon);
    img->preserveAspect = true;
    // The icon takes no presses, which leaves them to the button's own background.
    img->raycastTarget = false;
    return button;
}

void BuildMeadow(Engine& e) {
    // The maps sit on an open meadow; beyond their fences it is grass all the way.
    GameObject* meadow = e.CreateObject("Meadow");
    // Columns run from -40 to 40 and rows from -48 to 64 in steps of 4, which makes 21 by 29, or
    // 609 tiles.
    for (int x = -40; x <= 40; x += 4)
        for (int y = -48; y <= 64; y += 4) {
            GameObject* tile = e.CreateObject("Grass", &meadow->transform());
            tile->transform().SetLocalPosition({float(x), float(y), 0});
            auto* s = tile->AddComponent<SpriteRenderer>();
            s->sprite.image = "art/ground/grass_tile.svg";
            // Tiles are 0.02 larger than their spacing, so neighbours overlap slightly and no seam
            // shows between them.
            s->sprite.size = {4.02f, 4.02f};
            s->sortingLayer = "Background";
        }
}

// Creates the canvas children from back to front, so the order of these blocks matters: the stick
// lies lowest, the backdrop covers the play controls, and the points for panels come last. The
// player and camera must already exist, because their handles are stored here.
void BuildScreen(UIGameplay* screen, const PlayerParts& player, CameraFollow* camera) {
    GameObject* canvas = &screen->gameObject();

    // The stick first, so every element above it takes its presses before the play area does.
    GameObject* stickObject = ui::MakeFull(canvas, "Joystick");
    auto* stick = stickObject->AddComponent<Joystick>();
    stick->baseImage = "art/ui/joystick_base.svg";
    stick->knobImage = "art/ui/joystick_knob.svg";
    PlayerTemplate::BindJoystick(*stick, player);

    // A strip of no height along the upper edge. Its children anchor to its left or right end and
    // use negative y to hang below it.
    GameObject* top = ui::MakeRect(canvas, "Top", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    // Coin and gem sit 370 apart, which leaves 40 between pills that are 330 wide.
    screen->textCoin = Counter(top, "Coin", {0, 1}, {195, -90}, "art/ui/icon_coin.svg");
    Handle<Image> gemIcon;
    screen->textGem = Counter(top, "Gem", {0, 1}, {565, -90}, "art/ui/icon_gem.svg", nullptr, &gemIcon);
    // The point is the icon inside the counter and not the pill itself.
    if (auto* g = gemIcon.Get()) screen->pointGem = &g->transform();
    Handle<GameObject> woodRoot;
    screen->textWood = Counter(top, "Wood", {0, 1}, {195, -200}, "art/ui/icon_wood.svg", &woodRoot);
    screen->bgWood = woodRoot;
    // The wood counter starts hidden; bgWood is the handle by which it can be shown.
    if (auto* w = woodRoot.Get()) w->SetActive(false);

    auto* counters = top->AddComponent<QuestCounters>();
    // Rows stand at -210, -320 and -430, leaving 14 between pills 96 high. The number and its slot
    // are added in the same pass, so one index means the same quest in both lists.
    for (int i = 0; i < 3; ++i) {
        Handle<GameObject> root;
        Handle<Image> icon;
        screen->textNumberNhiemVu.push_back(
            Counter(top, "Quest" + std::to_string(i), {1, 1}, {-185, -210.0f - 110.0f * i}, "", &root, &icon));
        counters->slots.push_back({root, icon});
    }

    // The callbacks hold a handle instead of the raw pointer and look the screen up at each press,
    // doing nothing if it is empty.
    Handle<UIGameplay> ui(screen);
    IconButton(top, "Setting", {1, 1}, {-90, -90}, "art/ui/icon_bg_blue.svg", "art/ui/icon_settings.svg", 120)
        ->onClick = [ui] {
        if (auto* s = ui.Get()) s->OnclickSetting();
    };
    IconButton(canvas, "DailyReward", {0, 0.7f}, {90, 0}, "art/ui/icon_bg_purple.svg", "art/daily/gift_box_0.svg")
        ->onClick = [ui] {
        if (auto* s = ui.Get()) s->OnclickDailyReward();
    };
    Button* bonus =
        IconButton(canvas, "BonusCoin", {0, 0.7f}, {90, -160}, "art/ui/icon_bg_yellow.svg", "art/ui/icon_ad_video.svg");
    bonus->onClick = [ui] {
        if (auto* s = ui.Get()) s->OnclickShowAdsIncreaseCoin();
    };
    screen->buttonBonusCoin = &bonus->gameObject();

    // The advert notice waits beyond the right edge and slides in with its countdown.
    GameObject* notice = ui::MakeRect(canvas, "NotiAds", {1, 0.62f}, {1, 0.62f}, {160, 0}, {220, 110});
    ui::AddImage(notice, "art/ui/button_yellow.svg");
    GameObject* noticeIcon = ui::MakeRect(notice, "Icon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {64, 64});
    ui::AddImage(noticeIcon, "art/ui/icon_ad_video.svg")->preserveAspect = true;
    // The text is 70 narrower than the notice and shifted right by 30, to make room for the icon
    // at the left end.
    GameObject* noticeText = ui::MakeRect(notice, "Time", {0, 0}, {1, 1}, {30, 0}, {-70, 0});
    screen->textTimeNotiShowAds = ui::AddText(noticeText, "00:05", 40, Color{0.25f, 0.15f, 0.05f, 1});
    screen->rectNotiAds = notice->GetComponent<RectTransform>();

    // The boss's health bar and the arrow towards it; hidden until a boss comes.
    GameObject* hpBar = ui::MakeRect(top, "HpBoss", {0.5f, 1}, {0.5f, 1}, {0, -330}, {640, 56});
    ui::AddImage(hpBar, "art/ui/progress_back.svg");
    // The fill is 16 smaller than the bar both ways, so the back stays visible as a rim.
    GameObject* hpFill = ui::MakeRect(hpBar, "Fill", {0, 0}, {1, 1}, {0, 0}, {-16, -16});
    auto* fill = ui::AddImage(hpFill, "art/ui/boss_hp_fill.svg");
    // A filled image shows a share of itself, so health can be drawn through its fill amount
    // without resizing it.
    fill->type = ImageType::Filled;
    screen->hpBossBar = hpBar;
    screen->hpBoss = fill;
    hpBar->SetActive(false);
    // The direction object and the arrow's parent are points without size at the centre of the
    // canvas.
    GameObject* direction = ui::MakeRect(canvas, "DirectionBoss", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* arrowParent = ui::MakeRect(direction, "ArrowParent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The arrow sits 330 above its parent, so turning the parent carries the arrow round a circle
    // of that radius while it points outwards.
    GameObject* arrow = ui::MakeRect(arrowParent, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 330}, {110, 110});
    // The arrow lies over the play area and must not take presses meant for the stick.
    ui::AddImage(arrow, "art/ui/direction_arrow.svg")->raycastTarget = false;
    screen->directionBoss = direction;
    screen->arrowParent = &arrowParent->transform();
    direction->SetActive(false);

    // The stage win's banner, over the middle of the play area.
    GameObject* banner = ui::MakeRect(canvas, "WinBanner", {0.5f, 0.32f}, {0.5f, 0.32f}, {0, 0}, {900, 170});
    ui::AddImage(banner, "art/ui/panel.svg", Color{1, 0.97f, 0.86f, 1})->raycastTarget = false;
    GameObject* bannerLabel = ui::MakeFull(banner, "Text");
    // The text starts empty because LocalizedText supplies the words for its term.
    ui::AddText(bannerLabel, "", 80, Color{0.30f, 0.18f, 0.06f, 1})->raycastTarget = false;
    bannerLabel->AddComponent<LocalizedText>()->term = "Popup/Stage_Complete";
    banner->SetActive(false);
    screen->winBanner = banner;

    // Designers' cheat buttons, working only in a test set-up.
    if (GameManager::isTest) {
        // The flag is read only while the screen is built, so it has to be set before Build;
        // otherwise these buttons do not exist.
        IconButton(canvas, "AddCoin", {1, 0}, {-90, 520}, "art/ui/icon_bg_green.svg", "art/ui/icon_coin.svg", 100)
            ->onClick = [ui] {
            if (auto* s = ui.Get()) s->OnclickAddCoin();
        };
        IconButton(canvas, "AddGem", {1, 0}, {-90, 400}, "art/ui/icon_bg_green.svg", "art/ui/icon_gem.svg", 100)
            ->onClick = [ui] {
            if (auto* s = ui.Get()) s->OnclickAddGem();
        };
    }

    // The backdrop behind open panels; it also keeps presses off the play area.
    GameObject* backdrop = ui::MakeFull(canvas, "PanelBackdrop");
    ui::AddImage(backdrop, "", Color{0, 0, 0, 0.35f});
    // It must start inactive, or it would dim the field and hold back presses from the beginning.
    backdrop->SetActive(false);
    // Panels go above everything else on the screen.
    GameObject* lower = ui::MakeRect(canvas, "PointLowerCenter", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, 1000}, {0.5f, 0});
    // Both points are created after the backdrop, so whatever is placed under them is drawn over
    // its dimming.
    GameObject* fixAll = ui::MakeFull(canvas, "PointFixAll");

    // The trigger gets the same backdrop, stick and camera that the scene uses, so it acts on the
    // live objects.
    auto* trigger = canvas->AddComponent<TriggerUI>();
    trigger->panel = backdrop;
    trigger->joytickObject = stickObject;
    trigger->cameraFollow = camera;
    trigger->joytickCon = player.joystick;

    const ScreenTuning& tuning = Tuning<ScreenTuning>();
    screen->timeMaxShowAdsStage0 = tuning.timeMaxShowAdsStage0;
    screen->timeMaxShowAds = tuning.timeMaxShowAds;
    screen->timeAutoShowAds = tuning.timeAutoShowAds;
    screen->isAllowShowAds = tuning.isAllowShowAds;
    screen->pointLowerCenter = &lower->transform();
    screen->pointFixAll = &fixAll->transform();
    screen->gemFly = GameplayTemplate::kGemFly;
    // Paths are added in order of id, so the position in the list is the pet's id.
    for (int id = 0; id < 3; ++id) screen->pet.push_back(PetController::TemplatePath(id));
    screen->triggerUI = trigger;
    screen->bladeCon = player.blades;
    screen->joytickCon = player.joystick;
}

}  // namespace

// Collects the templates of the other modules and adds four small ones. Build hands out the same
// keys, kCoin to the player and kGemFly to the screen, so a key has to match on both sides.
void GameplayTemplate::Register(Engine& engine) {
    Features::RegisterTemplates(engine);
    PlayerTemplate::Register(engine);
    PetController::RegisterTemplates(engine);
    TutorialChat::RegisterTemplate(engine);
    MapTemplates::Register(engine);
    // The coin is a sprite in the world, drawn in the foreground layer.
    engine.templates().Register(kCoin, [](GameObject& root) {
        auto* s = root.AddComponent<SpriteRenderer>();
        s->sprite = {"art/items/coin.svg", {0.5f, 0.5f}, {0.5f, 0.5f}};
        s->sortingLayer = "Foreground";
    });
    engine.templates().Register(UIGameplay::kWinFlash, [](GameObject& root) {
        auto* s = root.AddComponent<SpriteRenderer>();
        s->sprite = {"art/effects/hit_spark.svg", {1, 1}};
        s->sortingLayer = "Foreground";
    });
    engine.templates().Register(UIGameplay::kWinConfetti, [](GameObject& root) {
        auto* s = root.AddComponent<SpriteRenderer>();
        s->sprite = {"", {0.16f, 0.28f}};
        s->sortingLayer = "Foreground";
    });
    // Unlike the coin, this gem is a canvas element with a rect and an image. It ignores presses,
    // so it does not block a button it passes over.
    engine.templates().Register(kGemFly, [](GameObject& root) {
        auto* r = root.AddComponent<RectTransform>();
        r->sizeDelta = {100, 100};
        ui::AddImage(&root, "art/items/gem.svg")->raycastTarget = false;
    });
}

// Builds the whole scene once the engine is given. The steps pass their results on through local
// variables, so moving one up would leave a later argument empty.
void GameplayTemplate::Build(Engine& e) {
    // The context comes first: every builder below and the map's object builders fill it.
    GameplayContext* context = GameplayContext::Create(e);
    e.CreateObject("EventManager")->AddComponent<EventManager>();
    BuildMeadow(e);
    GameObject* canvas = ui::MakeCanvas(nullptr, "UIGameplay");
    auto* screen = canvas->AddComponent<UIGameplay>();
    canvas->AddComponent<UIGame>();
    GameObject* playerObject = e.CreateObject("Player");
    // These handles are the link between the player and the rest: the camera, the screen and the
    // context all take their parts from here.
    PlayerParts parts = PlayerTemplate::Build(*playerObject);
    if (auto* p = parts.player.Get()) {
        HarvestTemplates::FillProduce(*p, Tuning<HarvestTuning>());
        // The player gets the keys of templates registered above, not finished objects.
        p->coin = kCoin;
        p->tutorialChat = TutorialChat::kTemplate;
    }
    if (auto* blades = parts.blades.Get())
        blades->soundTrigger = [] {
            // The controller is looked up at each sound, so the blades stay silent when there is
            // none.
            if (auto* a = AudioController::Instance()) a->SoundTrigger();
        };
    GameObject* cameraObject = e.CreateObject("Main Camera");
    CameraFollow* camera = PlayerTemplate::BuildCamera(*cameraObject, parts, Tuning<PlayerTuning>());
    BuildScreen(screen, parts, camera);
    // The context is filled before the map loads, so the player, screen and camera are in place by
    // the time the map's builders add their own objects.
    context->player = parts.player;
    context->screen = screen;
    context->blades = parts.blades;
    context->joystick = parts.joystick;
    context->camera = camera;
    context->arrow = parts.arrow;
    screen->LoadMap();
    // Wiring comes after LoadMap because the map's objects join the context while it loads; wired
    // earlier, they would be left out.
    context->Wire();
}

}  // namespace game
