#pragma once

// Builders of the kit's pieces for panel templates, laid out in the canvas's 1080 x 1920 units (a
// 540 x 960 screen draws them at half size). Every text they make shrinks to fit its box, so a long
// translation never runs over its neighbours.
//
//   void BuildUpgrade(engine::GameObject& root) {
//       auto* panel = root.AddComponent<SystemUpgrade>();
//       engine::GameObject* board = PanelKit::BottomBoard(root, SlidePanel::kTallY);
//       PanelKit::Title(board, "General/Upgrade");
//       KitPanel::Bind(PanelKit::CloseButton(board), panel, &SystemUpgrade::OnclickClose);
//       std::vector<engine::GameObject*> pages{engine::ui::MakeFull(board, "Blades"), ...};
//       TabStrip* tabs = PanelKit::Tabs(board, {0, -150}, 960, {"Upgrade/Tab_Blades", ...}, pages);
//       tabs->onTab = [h = engine::Handle<SystemUpgrade>(panel)](int id) { h->OnclickBtnAll(id); };
//       UpgradeLine* spin = PanelKit::Line(pages[0], "Spin", {0, 200}, "art/ui/icon_coin.svg", "Upgrade/Spin");
//       KitPanel::Bind(spin->buy->button.Get(), panel, &SystemUpgrade::OnclickUpSpdSpin);
//   }
//
// A bottom board's lowest kBannerClearance units lie under the banner advert: keep buttons above.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/kit/PriceButton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CounterBox;
class TabStrip;
class UpgradeLine;

class PanelKit {
  public:
    // The bottom strip the banner advert covers: nothing to press goes there.
    static constexpr float kBannerClearance = 150;
    static constexpr float kPanelWidth = 1080;
    static constexpr engine::Vec2 kLineSize{1000, 180};
    static constexpr engine::Vec2 kPriceSize{280, 110};
    static constexpr float kTabHeight = 110;
    // The smallest text a fit shrinks to: 14 pixels on a 540 x 960 phone, the least a player reads
    // at arm's length. A text that does not fit at it needs a bigger box or a shorter translation.
    static constexpr float kReadableSize = 28;
    static constexpr float kCounterFloor = 12;
    // Text colours: dark wood on paper, white on buttons.
    static constexpr engine::Color kInk{0.29f, 0.165f, 0.086f, 1};
    static constexpr engine::Color kOnButton{1, 1, 1, 1};
    static constexpr engine::Color kBackdrop{0, 0, 0, 0.45f};
    static constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

    // Makes root a bottom panel's board: 1080 wide and 2 x openY tall, anchored to the middle of the
    // screen's bottom edge, so that at anchored y openY it stands on the edge and at -600 it is out of
    // sight. Returns root.
    static engine::GameObject* BottomBoard(engine::GameObject& root, float openY);
    // Makes root a centred panel: it fills its parent, dims it and takes every press; returns the
    // board of that size in the middle.
    static engine::GameObject* CentredBoard(engine::GameObject& root, engine::Vec2 boardSize);

    // A picture that keeps its aspect and lets presses through (anchor: a point of the parent; pos:
    // the box's centre).
    static engine::Image* Picture(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                  engine::Vec2 pos, engine::Vec2 size, const std::string& sprite);

    // A term's text, following the language (anchor: a point of the parent; pos: the box's centre).
    // It wraps onto more lines where its box has the height for them before it shrinks.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 pos, engine::Vec2 size, const std::string& term, float fontSize,
                               engine::Color color = kInk);
    // A text the code sets (numbers, names), kept on one line.
    static engine::Text* FitText(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                 engine::Vec2 pos, engine::Vec2 size, const std::string& text, float fontSize,
                                 engine::Color color = kInk);

    // The ribbon with the panel's name across the top of a board.
    static engine::Text* Title(engine::GameObject* board, const std::string& term);
    // The round close button in the board's top-right corner.
    static engine::Button* CloseButton(engine::GameObject* board);
    // A labelled button on art of that shape (a kit price button, a language card).
    static engine::Button* ArtButton(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                     engine::Vec2 pos, engine::Vec2 size, const std::string& sprite,
                                     const std::string& term, engine::Color textColor = kInk);
    // One tab per term across `width`, centred on pos (a point of the parent's top edge); tab i shows
    // pages[i]. Set the strip's onTab to the panel's tab handler.
    static TabStrip* Tabs(engine::GameObject* parent, engine::Vec2 pos, float width,
                          const std::vector<std::string>& terms, const std::vector<engine::GameObject*>& pages);
    // A line centred on pos (a point of the parent's centre): icon, name (a term), note, level bar,
    // cap mark, a coin button and an advert button at the right end.
    static UpgradeLine* Line(engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                             const std::string& icon, const std::string& nameTerm);
    static PriceButton* Price(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                              engine::Vec2 pos, engine::Vec2 size, PriceButton::Currency currency);
    // A dark pill with an icon and a number.
    static CounterBox* Counter(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 pos, engine::Vec2 size, const std::string& icon);
};

}  // namespace game
