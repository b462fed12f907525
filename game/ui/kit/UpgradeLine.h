#pragma once

// One row of an upgrade or shop list: an icon, a name and a short note, a level bar cut into one
// segment per level with the cap mark that replaces the buttons at the top level, and two price
// buttons (usually coins and an advert). The panel decides which buttons to offer below the cap:
// one sits alone at the right end; both stand side by side, so a coin price out of reach still
// shows (dimmed) beside the advert that stands in for it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/kit/PriceButton.h"

namespace game {

class UpgradeLine : public engine::Component {
  public:
    // Above this many levels the bar has no segment marks: they would run together.
    static constexpr int kMaxMarks = 20;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> textName;
    engine::Handle<engine::Text> textInfo;
    engine::Handle<engine::Image> levelFill;
    engine::Handle<engine::GameObject> levelBar;
    engine::Handle<engine::GameObject> capMark;
    engine::Handle<PriceButton> buy;
    engine::Handle<PriceButton> video;

    // Fills the bar to level / cap with a mark between segments. At or past the cap the bar is
    // full, the cap mark shows and both buttons hide; below it the mark hides and the buttons
    // stay as they were.
    void SetLevel(int level, int cap);
    // Which buttons show (below the cap).
    void Offer(bool showBuy, bool showVideo);
    // Narrows the name, note and bar so that both buttons fit beside them; call once, on a line
    // that may offer both.
    void LeaveRoomForBothButtons();
    bool atCap() const { return atCap_; }
    int marks() const { return static_cast<int>(marks_.size()); }

    // Where the buttons stand (right-anchored x) and how large: alone, or side by side.
    static constexpr float kSoloX = -170, kBuyPairX = -365, kVideoPairX = -135, kButtonY = 3;
    static constexpr engine::Vec2 kSoloSize{280, 110}, kBuyPairSize{210, 100}, kVideoPairSize{230, 100};
    // The narrowed column of name, note and bar (left-anchored centre x and width).
    static constexpr float kNarrowX = 352, kNarrowWidth = 325;

  private:
    void DrawMarks(int cap);
    static void Place(PriceButton* button, float x, engine::Vec2 size);

    std::vector<engine::Handle<engine::GameObject>> marks_;
    int markedCap_ = -1;
    bool atCap_ = false;
};

}  // namespace game
