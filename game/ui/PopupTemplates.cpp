/*
 * Registers a builder for each floating popup under its template name. The builders share
 * AddLabel, which makes a canvas placed in the world, a text on it and a MotionGame that drives
 * that text. Notices with constant wording also get a localization term, while coin amounts and
 * the unlock notice start empty and are filled through MotionGame's setters after spawning.
 */
#include "game/ui/PopupTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/MotionGame.h"
#include "game/ui/WorldCanvas.h"

namespace game {
namespace {
using namespace engine;

constexpr Color kGold{1.0f, 0.84f, 0.18f, 1};
constexpr Color kBonusGold{1.0f, 0.64f, 0.10f, 1};
constexpr Color kWarning{1.0f, 0.42f, 0.30f, 1};
constexpr Color kNotice{1.0f, 0.98f, 0.90f, 1};
constexpr Color kRim{0.22f, 0.13f, 0.05f, 1};

// What sets one popup's appearance apart from another's; the rest of the build is common.
struct Look {
    float fontSize;
    Color color;
    float width;  // canvas units the text may wrap within
};

constexpr Look kCoin{78, kGold, 400};
constexpr Look kBonusCoin{78, kBonusGold, 400};
constexpr Look kWarn{62, kWarning, 760};
constexpr Look kInfo{56, kNotice, 760};

// The dark rim reaches a tenth of the text's size around it, baked into the text's picture.
Text* AddLabel(GameObject& root, const Look& look) {
    GameObject* canvas = ui::MakeCanvas(&root, "Canvas", PopupTemplates::kSortingOrder);
    auto* place = canvas->AddComponent<WorldCanvas>();
    // The box height follows the font size: 78 gives 187.2 units and 62 gives 148.8.
    GameObject* content = ui::MakeRect(canvas, "Content", {0, 0}, {0, 0}, {}, {look.width, look.fontSize * 2.4f});
    place->content = content->GetComponent<RectTransform>();
    GameObject* labelObject = ui::MakeFull(content, "Text");
    Text* label = ui::AddText(labelObject, "", look.fontSize, look.color);
    label->rimWidth = look.fontSize / 10;
    label->rimColor = kRim;

    auto* motion = root.AddComponent<MotionGame>();
    // MotionGame needs this link to set and fade the text; without it the popup would rise
    // unlabelled.
    motion->text = label;
    return label;
}

void Fixed(Text* label, const char* term) { label->gameObject().AddComponent<LocalizedText>()->term = term; }
}  // namespace

void PopupTemplates::Register(Engine& engine) {
    auto& t = engine.templates();
    t.Register(kTextPrice, [](GameObject& root) { AddLabel(root, kCoin); });
    t.Register(kTextPriceI, [](GameObject& root) { AddLabel(root, kBonusCoin); });
    t.Register(kTextFull, [](GameObject& root) { Fixed(AddLabel(root, kWarn), "Popup/Full"); });
    t.Register(kTextNeedUpgrade, [](GameObject& root) { Fixed(AddLabel(root, kWarn), "Popup/Need_Upgrade"); });
    t.Register(kTextCompleteQuest, [](GameObject& root) { Fixed(AddLabel(root, kInfo), "Popup/Finish_Quests"); });
    // Gets no fixed term because its text carries a level, which SetTextUnlock formats in.
    t.Register(kTextUnlockFeature, [](GameObject& root) { AddLabel(root, kInfo); });
}

}  // namespace game
