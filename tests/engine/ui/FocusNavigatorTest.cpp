#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
// A 540 x 960 screen and a canvas of 1080 x 1920 units: buttons are placed by their centres,
// measured from the canvas's middle (y up).
struct Focus : ::testing::Test {
    Engine engine;
    InputSystem* input = InputSystem::Install(engine);
    FocusNavigator* nav = engine.GetSystem<FocusNavigator>();
    GameObject* canvas = ui::MakeCanvas(nullptr, "canvas");
    std::map<std::string, int> clicks;

    Button* Add(const std::string& name, Vec2 centre, Vec2 size = {200, 100}, GameObject* parent = nullptr) {
        GameObject* o = ui::MakeRect(parent ? parent : canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
        ui::AddImage(o, "");
        Button* b = ui::AddButton(o);
        b->onClick = [this, name] { ++clicks[name]; };
        return b;
    }
    void Root(bool modal = false, bool focusFirst = false) {
        FocusRoot r;
        r.root = canvas;
        r.modal = modal;
        r.focusFirst = focusFirst;
        nav->SetRoot(r);
        engine.Tick(1 / 60.f);
    }
    void Key(engine::Key key, bool shift = false) {
        if (shift) input->InjectKey(Key::Shift, true);
        input->InjectKey(key, true);
        engine.Tick(1 / 60.f);
        input->InjectKey(key, false);
        if (shift) input->InjectKey(Key::Shift, false);
        engine.Tick(1 / 60.f);
    }
    void Pad(PadButton b) {
        input->InjectPadButton(b, true);
        engine.Tick(1 / 60.f);
        input->InjectPadButton(b, false);
        engine.Tick(1 / 60.f);
    }
    std::string Focused() const { return nav->focused() ? nav->focused()->gameObject().name() : "(none)"; }
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (Button* b : nav->Order()) out.push_back(b->gameObject().name());
        return out;
    }
};
}  // namespace

// Rows from the top, each left to right, whatever order the tree holds them in; a button a little
// lower than its neighbour still shares its row, one half its height lower starts the next.
TEST_F(Focus, ButtonsAreVisitedInReadingOrder) {
    struct Placed {
        const char* name;
        Vec2 centre;
    };
    struct Case {
        const char* what;
        std::vector<Placed> tree;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"a grid built bottom-right first",
         {{"br", {200, -200}}, {"bl", {-200, -200}}, {"tr", {200, 200}}, {"tl", {-200, 200}}},
         {"tl", "tr", "bl", "br"}},
        {"a row with one button set a little low", {{"right", {200, -40}}, {"left", {-200, 0}}}, {"left", "right"}},
        {"a button half its height lower reads after", {{"right", {200, 0}}, {"left", {-200, -55}}}, {"right", "left"}},
        {"three rows, the middle one ragged",
         {{"c", {300, 10}}, {"a", {-300, 0}}, {"b", {0, -30}}, {"bottom", {-300, -400}}, {"top", {300, 400}}},
         {"top", "a", "b", "c", "bottom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Transform* t : std::vector<Transform*>(canvas->transform().children())) engine.Destroy(&t->gameObject());
        engine.Tick(1 / 60.f);
        for (const Placed& p : c.tree) Add(p.name, p.centre);
        Root();
        EXPECT_EQ(Order(), c.order);
    }
}

// The focus never lands on a button a tap could not press: disabled, hidden, under another graphic,
// or asked to be passed by; Tab wraps round the rest both ways.
TEST_F(Focus, TabSkipsWhatATapCannotPressAndWraps) {
    Add("first", {0, 600});
    Add("disabled", {0, 400})->SetInteractable(false);
    Add("hidden", {0, 200})->gameObject().SetActive(false);
    Add("covered", {0, 0});
    Add("skipped", {0, -200})->gameObject().AddComponent<FocusHint>()->skip = true;
    Add("last", {0, -400});
    GameObject* cover = ui::MakeRect(canvas, "cover", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150});
    ui::AddImage(cover, "");
    Root();
    EXPECT_EQ(Focused(), "(none)");  // a screen's focus waits for the first move
    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "last"}));
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "first");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "last");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "first");
    Key(Key::Tab, true);
    EXPECT_EQ(Focused(), "last");
    // A cover that lets taps through hides nothing.
    cover->GetComponent<Image>()->raycastTarget = false;
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"first", "covered", "last"}));
}

// Enter, Space and the pad's A press as a finger does: the pressed look while down, one click on
// the way up; the focus leaving before the release is a finger sliding off.
TEST_F(Focus, EnterSpaceAndAPressTheFocusedButtonLikeATap) {
    Button* ok = Add("ok", {0, 200});
    Add("other", {0, -200});
    Root(true, true);
    ASSERT_EQ(Focused(), "ok");
    struct Presser {
        const char* what;
        std::function<void(bool)> hold;
    };
    const Presser pressers[] = {
        {"Enter", [&](bool down) { input->InjectKey(Key::Enter, down); }},
        {"Space", [&](bool down) { input->InjectKey(Key::Space, down); }},
        {"pad A", [&](bool down) { input->InjectPadButton(PadButton::A, down); }},
    };
    int expected = 0;
    for (const Presser& p : pressers) {
        SCOPED_TRACE(p.what);
        p.hold(true);
        engine.Tick(1 / 60.f);
        engine.Tick(1 / 60.f);
        EXPECT_TRUE(ok->isPressed());
        EXPECT_EQ(clicks["ok"], expected);
        p.hold(false);
        engine.Tick(1 / 60.f);
        EXPECT_FALSE(ok->isPressed());
        EXPECT_EQ(clicks["ok"], ++expected);
    }
    // Down and up within one frame is still one click.
    input->InjectKey(Key::Enter, true);
    input->InjectKey(Key::Enter, false);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(clicks["ok"], ++expected);

    input->InjectKey(Key::Enter, true);
    engine.Tick(1 / 60.f);
    Key(Key::Tab);
    input->InjectKey(Key::Enter, false);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(ok->isPressed());
    EXPECT_EQ(clicks["ok"], expected);
    EXPECT_EQ(clicks["other"], 0);
}

// The D-pad goes to the nearest button that way; left and right past a row's end read on into the
// next row or the one before; up from the top row stays.
TEST_F(Focus, TheDpadStepsToTheNearestButtonThatWay) {
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            Add(std::string(row ? "b" : "t") + std::to_string(col), {(col - 1) * 300.0f, row ? -300.0f : 300.0f});
    Add("wide", {0, -700}, {900, 100});
    Root(true, true);
    ASSERT_EQ(Focused(), "t0");
    const std::pair<PadButton, const char*> steps[] = {
        {PadButton::DpadRight, "t1"},   {PadButton::DpadDown, "b1"}, {PadButton::DpadRight, "b2"},
        {PadButton::DpadRight, "wide"}, {PadButton::DpadUp, "b1"},   {PadButton::DpadLeft, "b0"},
        {PadButton::DpadLeft, "t2"},    {PadButton::DpadUp, "t2"},
    };
    for (auto [button, expected] : steps) {
        Pad(button);
        EXPECT_EQ(Focused(), expected);
    }
    // Over a modal root the arrow keys do the same.
    Key(Key::Down);
    EXPECT_EQ(Focused(), "b2");
}

// A modal root owns Esc and B: they press its cancel button, and the frame is marked so that
// nothing else (a pause) takes the key. Over a plain screen they are left alone.
TEST_F(Focus, EscAndBPressTheCancelButtonOfAModalRootOnly) {
    Add("close", {400, 800})->gameObject().AddComponent<FocusHint>()->cancel = true;
    Add("content", {0, 0});
    for (bool modal : {true, false}) {
        SCOPED_TRACE(modal ? "modal" : "plain");
        clicks.clear();
        Root(modal, true);
        // The first focus passes the cancel button by, though it reads first.
        EXPECT_EQ(Focused(), "content");
        input->InjectKey(Key::Escape, true);
        engine.Tick(1 / 60.f);
        EXPECT_EQ(nav->cancelTaken(), modal);
        input->InjectKey(Key::Escape, false);
        engine.Tick(1 / 60.f);
        EXPECT_FALSE(nav->cancelTaken());
        Pad(PadButton::B);
        EXPECT_EQ(clicks["close"], modal ? 2 : 0);
        EXPECT_EQ(clicks["content"], 0);
        nav->ClearRoot();
        engine.Tick(1 / 60.f);
    }
}

// A button switched off under the focus keeps it, pressing it does nothing, and the next move goes
// on from it; a hidden one hands the focus to the one reading after it; a board opened over the
// focus gives it to the board's first button, and back once it closes.
TEST_F(Focus, TheFocusMovesOnWhenItsButtonGoesAway) {
    Button* tab0 = Add("tab0", {-300, 600});
    Add("tab1", {0, 600});
    Button* tab2 = Add("tab2", {300, 600});
    Add("line", {0, 200});
    Root(true, true);
    ASSERT_EQ(Focused(), "tab0");
    tab0->SetInteractable(false);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Focused(), "tab0");
    Key(Key::Enter);
    EXPECT_EQ(clicks["tab0"], 0);
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "tab1");
    Key(Key::Tab, true);
    EXPECT_EQ(Focused(), "line");  // tab0 is no stop while off: back from tab1 wraps
    Key(Key::Tab);
    Key(Key::Tab);
    ASSERT_EQ(Focused(), "tab2");
    tab2->gameObject().SetActive(false);
    engine.Tick(1 / 60.f);
    ASSERT_EQ(Focused(), "line");

    GameObject* board = ui::MakeRect(canvas, "board", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    ui::AddImage(board, "");
    // Its buttons stand above the covered one, so that reading on from it would miss them.
    Add("pick", {0, 800}, {200, 100}, board);
    Add("back", {0, 450}, {200, 100}, board);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Order(), (std::vector<std::string>{"pick", "back"}));
    EXPECT_EQ(Focused(), "pick");
    board->SetActive(false);
    engine.Tick(1 / 60.f);
    EXPECT_EQ(Focused(), "line");
}

// The ring shows while the keys or the pad are in use and goes with a tap; the first key after a
// tap shows where the focus is before moving it. With the pad, A marks the focus and B the way out.
TEST_F(Focus, TheRingAndBadgesFollowTheDeviceInUse) {
    Add("close", {400, 800})->gameObject().AddComponent<FocusHint>()->cancel = true;
    Add("a", {0, 200});
    Add("b", {0, -200});
    Root(true, true);
    auto shown = [&](const char* name) {
        GameObject* o = engine.persistentScene().Find(name);
        return o && o->activeInHierarchy();
    };
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "b");
    EXPECT_TRUE(nav->ringShown());
    EXPECT_FALSE(shown("BadgeA"));

    input->InjectPointer(PointerPhase::Down, 10, 10);
    engine.Tick(1 / 60.f);
    input->InjectPointer(PointerPhase::Up, 10, 10);
    engine.Tick(1 / 60.f);
    EXPECT_FALSE(nav->ringShown());
    EXPECT_FALSE(shown("FocusRing"));
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "b");
    EXPECT_TRUE(nav->ringShown());

    Pad(PadButton::DpadUp);
    EXPECT_EQ(Focused(), "a");
    EXPECT_TRUE(shown("BadgeA"));
    EXPECT_TRUE(shown("BadgeB"));
    // The ring sits around the focused button, in the ring canvas's units (both 1080 wide here).
    GameObject* ring = engine.persistentScene().Find("Ring");
    ASSERT_NE(ring, nullptr);
    const Rect r = ring->GetComponent<RectTransform>()->CanvasRect();
    const Rect a = nav->focused()->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_TRUE(r.Contains(a));
    EXPECT_LT(r.w, a.w + 40);
}
