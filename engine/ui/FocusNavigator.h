#pragma once

// Moves a focus between the buttons of one UI tree with the keyboard and the gamepad, and presses
// the focused button as a tap would (the pressed look while the key is down, onClick when it comes
// up). The game names the tree (its root) each frame; the navigator finds the buttons under it that
// a tap could press, in reading order: rows from the top of the screen, a row holding the buttons
// whose centres lie within half a button's height of its first one, each row left to right.
//
// Tab and Shift+Tab step through that order (wrapping); the pad's D-pad, and the arrow keys while a
// modal root is current, step to the nearest button that way. Enter, Space and the pad's A press.
// A modal root (an open panel) owns Esc and the pad's B: they press its cancel button (FocusHint).
// A button switched off under the focus keeps it; one hidden hands it to the next in order; a layer
// opened over it takes it and gives it back when it goes; a screen's focus waits under the panels
// opened over it. The ring is drawn on its own canvas above everything and shows only while the keys
// or the pad are in use; with the pad in use the focused button wears an "A" badge and the cancel
// button a "B".

#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Key.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class InputSystem;

struct FocusRoot {
    Handle<GameObject> root;
    // Owns Esc and B.
    bool modal = false;
    // On becoming current, the first button that is not a cancel one takes the focus; otherwise
    // nothing does until the player moves it.
    bool focusFirst = false;
    // Subtrees under the root whose buttons are not its own (panels hung under a screen).
    std::vector<Handle<GameObject>> skip;
};

class FocusNavigator : public EngineSystem {
  public:
    static constexpr int kSortingOrder = 30000;

    // The badges' art: the pad's A and B; empty draws a plain square.
    std::string badgeA, badgeB;

    // The engine's navigator, added after its input system (installing that one first if needed).
    static FocusNavigator* Install(Engine& engine);

    // The tree the focus moves in from the next input step on. Naming the same root again keeps
    // the focus where it is.
    void SetRoot(FocusRoot root);
    void ClearRoot() { SetRoot({}); }
    GameObject* root() const { return root_.root.Get(); }

    // The current root's buttons as the focus visits them.
    std::vector<Button*> Order() const;
    Button* focused() const { return focused_.Get(); }
    // The ring is up: there is a focus and the keys or the pad were used last.
    bool ringShown() const;
    // This frame's Esc or B went to the open panel (so it pauses nothing).
    bool cancelTaken() const { return cancelTaken_; }

    // Whether the focus may land on the button: it takes presses, has a size, a tap on its centre
    // reaches it (nothing of its canvas covers it), and it is not to be skipped.
    static bool Focusable(const Button& button);
    static bool ReachedAtCentre(const Button& button, const Canvas& canvas);
    // Buttons in reading order (see above).
    static std::vector<Button*> InReadingOrder(std::vector<Button*> buttons);

    void Input(Engine& engine) override;

  private:
    void Collect(GameObject& object, std::vector<Button*>& out) const;
    Button* FirstOf(const std::vector<Button*>& order) const;
    // The button after (step 1) or before (-1) the focused one, wrapping.
    Button* Step(const std::vector<Button*>& order, int step) const;
    // The nearest button from the focused one toward `dir` (screen pixels, y down); null for none.
    Button* Toward(const std::vector<Button*>& order, Vec2 dir) const;
    // The focus's next home once the focused button left the order (`lost`, if it still exists).
    Button* Recover(const std::vector<Button*>& order, Button* lost);
    // Each true when it clicked a button.
    bool Activate(InputSystem& input, const std::vector<Button*>& order);
    bool Cancel(const std::vector<Button*>& order);
    void Draw(Engine& engine, const std::vector<Button*>& order);
    void EnsureRing(Engine& engine);
    // Stops showing a key press on the button, if one is showing.
    void Release();

    FocusRoot root_;
    GameObject* rootSeen_ = nullptr;
    bool rootSeenModal_ = false;
    // The screen's focus while a panel is over it.
    Handle<GameObject> resumeRoot_;
    Handle<Button> resumeFocus_;
    bool rootFresh_ = true;
    Handle<Button> focused_;
    // The button a layer opened over, to take the focus back when the layer goes.
    Handle<Button> covered_;
    // Where the focused button's centre was on screen, to pick the next one when it goes away.
    Vec2 lastCentre_;
    bool hadFocus_ = false;
    bool revealed_ = true;
    InputDevice device_ = InputDevice::None;
    // The button showing a key press, and whether the press began on it.
    Handle<Button> pressing_;
    bool cancelTaken_ = false;

    Handle<GameObject> ringCanvas_;
    Handle<GameObject> ring_;
    Handle<GameObject> badgeFocus_, badgeCancel_;
};

}  // namespace engine
