/*
 * Builds panels from the board inward: most builders make a rect under the parent they are given,
 * add art, text or a button, and return the piece the caller fills in or binds, while the two
 * board builders reshape the root itself. Larger pieces are made of smaller ones, so every text
 * goes through FitText and both buttons of a line through Price. The handles that the kit's
 * components work through later are filled in here, before the piece is returned. Decorative art
 * and texts turn raycastTarget off, so that they do not take presses meant for what lies beneath.
 */
#include "game/ui/kit/PanelKit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/kit/CounterBox.h"
#include "game/ui/kit/TabStrip.h"
#include "game/ui/kit/UpgradeLine.h"

namespace game {

namespace {
using namespace engine;

// With both anchors on one point, size is the size of the box. With the anchors apart it is added
// to the span between them, so {0, 0} to {1, 1} with size {0, 0} fills the parent, as the level
// fill in Line does.
Image* PlainPicture(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pos, Vec2 size,
                    const std::string& sprite) {
    GameObject* o = ui::MakeRect(parent, name, anchorMin, anchorMax, pos, size);
    auto* img = ui::AddImage(o, sprite);
    img->raycastTarget = false;
    return img;
}
}  // namespace

Image* PanelKit::Picture(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                         const std::string& sprite) {
    Image* img = PlainPicture(parent, name, anchor, anchor, pos, size, sprite);
    img->preserveAspect = true;
    return img;
}

GameObject* PanelKit::BottomBoard(GameObject& root, float openY) {
    auto* rect = root.GetComponent<RectTransform>();
    // The root may come without a RectTransform, so one is added when it is absent; an existing
    // one is reused and its settings are overwritten below.
    if (!rect) rect = root.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0.5f};
    // The pivot is in the middle, so a height of twice openY puts the lower edge at y 0 once the
    // panel is up. An openY of 500 gives a board 1000 tall with the tall art; 250 gives 500 and
    // the short art.
    rect->sizeDelta = {kPanelWidth, 2 * openY};
    // The board takes the presses that land on it, away from the play area.
    ui::AddImage(&root, openY * 2 > 700 ? "art/ui/kit/board_tall.svg" : "art/ui/kit/board_short.svg");
    return &root;
}

GameObject* PanelKit::CentredBoard(GameObject& root, Vec2 boardSize) {
    auto* rect = root.GetComponent<RectTransform>();
    if (!rect) rect = root.AddComponent<RectTransform>();
    rect->Stretch();
    // This image stays a raycast target, unlike the decorative ones: presses beside the board end
    // on it. The board is made as a child, so it lies over the dimming.
    ui::AddImage(&root, "", kBackdrop);
    GameObject* board = ui::MakeRect(&root, "Board", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, boardSize);
    ui::AddImage(board, "art/ui/kit/board_centre.svg");
    return board;
}

Text* PanelKit::FitText(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                        const std::string& text, float fontSize, Color color) {
    GameObject* o = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    Text* t = ui::AddText(o, text, fontSize, color);
    // The text starts at fontSize and shrinks to the box, but not below minFontSize. Callers may
    // change these defaults on the returned text: Label turns wrapping back on and Counter lowers
    // the floor.
    t->bestFit = true;
    t->wrap = false;
    t->minFontSize = kReadableSize;
    t->raycastTarget = false;
    return t;
}

Text* PanelKit::Label(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                      const std::string& term, float fontSize, Color color) {
    // The term is set before the text's hooks run, also outside a template's build.
    Engine::BuildScope scope(Engine::Current());
    // The text starts empty because its words come from the LocalizedText added below, which needs
    // its term.
    Text* t = FitText(parent, name, anchor, pos, size, "", fontSize, color);
    t->wrap = true;
    t->gameObject().AddComponent<LocalizedText>()->term = term;
    return t;
}

Text* PanelKit::Title(GameObject* board, const std::string& term) {
    // The ribbon's centre is 20 below the board's top edge and it is 130 tall, so it stands 45
    // above the edge and hangs 85 below it.
    GameObject* ribbon = ui::MakeRect(board, "Title", {0.5f, 1}, {0.5f, 1}, {0, -20}, {640, 130});
    ui::AddImage(ribbon, "art/ui/kit/title_ribbon.svg")->raycastTarget = false;
    return Label(ribbon, "Text", {0.5f, 0.5f}, {0, 10}, {500, 100}, term, 64, kOnButton);
}

Button* PanelKit::CloseButton(GameObject* board) {
    // The centre lies 66 in from both edges and half the button is 55, which leaves a margin of 11
    // units to the corner's sides.
    GameObject* o = ui::MakeRect(board, "Close", {1, 1}, {1, 1}, {-66, -66}, {110, 110});
    ui::AddImage(o, "art/ui/kit/close.svg");
    // Esc and the pad's B press it; a panel's first focus passes it by.
    o->AddComponent<FocusHint>()->cancel = true;
    return ui::AddButton(o);
}

// An empty term gives a button without a text child. On a 280 x 110 button the label is 257.6 wide
// and 72.6 tall, 5.5 above the centre; from 750 wide upwards the side room stays at 60 in total.
Button* PanelKit::ArtButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                            const std::string& sprite, const std::string& term, Color textColor) {
    GameObject* o = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    ui::AddImage(o, sprite);
    Button* b = ui::AddButton(o);
    // The lip takes the bottom tenth of the art: the label sits on the face above it, clear of the
    // round ends.
    if (!term.empty())
        Label(o, "Text", {0.5f, 0.5f}, {0, size.y * 0.05f}, {size.x - std::min(60.0f, size.x * 0.08f), size.y * 0.66f},
              term, 48, textColor);
    return b;
}

TabStrip* PanelKit::Tabs(GameObject* parent, Vec2 pos, float width, const std::vector<std::string>& terms,
                         const std::vector<GameObject*>& pages) {
    GameObject* row = ui::MakeRect(parent, "Tabs", {0.5f, 1}, {0.5f, 1}, pos, {width, kTabHeight});
    auto* strip = row->AddComponent<TabStrip>();
    // Three terms over 960 units give a step of 320: the tabs are centred at -320, 0 and 320, each
    // 308 wide, with a gap of 12 between them.
    float step = terms.empty() ? 0 : width / terms.size();
    Handle<TabStrip> handle(strip);
    for (size_t i = 0; i < terms.size(); ++i) {
        float x = -width / 2 + step * (i + 0.5f);
        GameObject* tab =
            ui::MakeRect(row, "Tab" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {step - 12, kTabHeight});
        ui::AddImage(tab, "art/ui/kit/tab.svg");
        Button* b = ui::AddButton(tab);
        // The strip draws the chosen tab's look itself; the button's own dimming would darken it twice.
        b->disabledColor = Color::White();
        int id = static_cast<int>(i);
        // The press goes through a handle, so it does nothing once the strip is gone. onTab is
        // looked up at the press, which is why the caller can set it after Tabs has returned.
        b->onClick = [handle, id] {
            if (auto* s = handle.Get(); s && s->onTab) s->onTab(id);
        };
        Label(tab, "Text", {0.5f, 0.5f}, {0, 4}, {step - 52, kTabHeight * 0.62f}, terms[i], 50);
        strip->buttonAll.push_back(b);
    }
    // Pages pair with tabs by index, so they must come in the order of the terms. No page is
    // hidden and no tab marked here: the panel has to call Select for its first page.
    for (GameObject* p : pages) strip->systemAll.push_back(p);
    return strip;
}

PriceButton* PanelKit::Price(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                             PriceButton::Currency currency) {
    GameObject* o = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    auto* back = ui::AddImage(o, PriceButton::BackOf(currency));
    auto* price = o->AddComponent<PriceButton>();
    price->back = back;
    price->button = ui::AddButton(o);
    // The icon and the price text are made with no place or size of their own, because Layout
    // works out both from the button's size.
    price->icon = PlainPicture(o, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 0}, PriceButton::IconOf(currency));
    price->icon->preserveAspect = true;
    price->textPrice = FitText(o, "Price", {0, 0.5f}, {0, 0}, {0, 0}, "0", 52, kOnButton);
    // Layout skips empty handles, so it must run after icon and textPrice are set. The price
    // itself stays 0 until the caller uses Set.
    price->Layout(size);
    price->currency = currency;
    return price;
}

UpgradeLine* PanelKit::Line(GameObject* parent, const std::string& name, Vec2 pos, const std::string& icon,
                            const std::string& nameTerm) {
    GameObject* card = ui::MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, kLineSize);
    ui::AddImage(card, "art/ui/kit/line_back.svg")->raycastTarget = false;
    auto* line = card->AddComponent<UpgradeLine>();
    // The frame is made before the icon so that it lies behind it.
    PlainPicture(card, "IconFrame", {0, 0.5f}, {0, 0.5f}, {95, 3}, {150, 150}, "art/ui/kit/icon_frame.svg");
    line->icon = PlainPicture(card, "Icon", {0, 0.5f}, {0, 0.5f}, {95, 6}, {104, 104}, icon);
    line->icon->preserveAspect = true;
    // A name that does not fit on one line takes a second before it shrinks.
    line->textName = Label(card, "Name", {0, 0.5f}, {400, 48}, {420, 84}, nameTerm, 48);
    line->textName->alignment = TextAnchor::MiddleLeft;
    line->textInfo = FitText(card, "Info", {0, 0.5f}, {400, -16}, {420, 44}, "", 32);
    line->textInfo->alignment = TextAnchor::MiddleLeft;
    GameObject* bar = ui::MakeRect(card, "Level", {0, 0.5f}, {0, 0.5f}, {400, -58}, {420, 40});
    ui::AddImage(bar, "art/ui/kit/level_back.svg")->raycastTarget = false;
    line->levelBar = bar;
    // The fill spans the whole bar and is cut by fillAmount rather than resized; it shows nothing
    // until SetLevel runs.
    line->levelFill = PlainPicture(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, "art/ui/kit/level_fill.svg");
    line->levelFill->type = ImageType::Filled;
    line->levelFill->fillAmount = 0;
    GameObject* cap = ui::MakeRect(card, "CapMark", {1, 0.5f}, {1, 0.5f}, {-170, 3}, {260, 100});
    ui::AddImage(cap, "art/ui/kit/cap_mark.svg")->raycastTarget = false;
    Label(cap, "Text", {0.5f, 0.5f}, {0, 3}, {200, 60}, "General/Max", 52, kInk);
    // Hidden until SetLevel finds the level at its cap, when the mark appears and both buttons go.
    cap->SetActive(false);
    line->capMark = cap;
    Vec2 solo{UpgradeLine::kSoloX, UpgradeLine::kButtonY};
    // Both buttons start in the same solo place, so only one may be active until Offer sets them
    // side by side; the advert one is switched off below.
    line->buy = Price(card, "Buy", {1, 0.5f}, solo, UpgradeLine::kSoloSize, PriceButton::Currency::Coin);
    line->video = Price(card, "Video", {1, 0.5f}, solo, UpgradeLine::kSoloSize, PriceButton::Currency::Advert);
    line->video->gameObject().SetActive(false);
    return line;
}

CounterBox* PanelKit::Counter(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                              const std::string& icon) {
    GameObject* pill = ui::MakeRect(parent, name, anchor, anchor, pos, size);
    ui::AddImage(pill, "art/ui/kit/counter_back.svg")->raycastTarget = false;
    auto* counter = pill->AddComponent<CounterBox>();
    // The icon is a square slightly taller than the pill. For a 300 x 80 pill its side is 84, the
    // text starts at 88 and is 180 wide, and 32 units stay free for the round right end.
    float side = size.y * 1.05f;
    counter->icon = PlainPicture(pill, "Icon", {0, 0.5f}, {0, 0.5f}, {side / 2, 0}, {side, side}, icon);
    counter->icon->preserveAspect = true;
    float left = side + 4, width = size.x - left - size.y * 0.4f;
    counter->text =
        FitText(pill, "Text", {0, 0.5f}, {left + width / 2, 0}, {width, size.y * 0.7f}, "0", 56, Color::White());
    counter->text->alignment = TextAnchor::MiddleLeft;
    // Every count a stage brings reads at the kit's size; only the counts no play reaches (up to
    // 2,147,483,647) go smaller, still inside the pill.
    counter->text->minFontSize = kCounterFloor;
    return counter;
}

}  // namespace game
