#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusHint.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {
// Canvas units of the ring canvas (1080 wide): how far the ring stands off the button, and its bands.
constexpr float kRingGap = 8;
constexpr float kRingDark = 14;
constexpr float kRingLight = 7;
constexpr Color kRingOuter{0.12f, 0.07f, 0.02f, 0.9f};
constexpr Color kRingInner{1, 0.93f, 0.35f, 1};
constexpr float kBadgeSize = 64;
// A button this much of the screen is a tap area, not a button one needs to find.
constexpr float kWholeScreen = 0.9f;

// An element's box on the screen, in pixels, y down; empty outside a canvas.
Rect ScreenRectOf(const GameObject& o) {
    auto* rt = o.GetComponent<RectTransform>();
    Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (!rt || !canvas) return {};
    const Rect r = rt->CanvasRect();
    const Affine2 m = canvas->CanvasToScreen();
    const Vec2 a = m.Apply({r.x, r.y}), d = m.Apply({r.xMax(), r.yMax()});
    return {std::min(a.x, d.x), std::min(a.y, d.y), std::fabs(d.x - a.x), std::fabs(d.y - a.y)};
}

Rect ScreenRect(const Button& b) { return ScreenRectOf(b.gameObject()); }

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Where the button's pad badge goes, on the screen.
Rect BadgeRect(const Button& b) {
    auto* hint = b.GetComponent<FocusHint>();
    GameObject* at = hint ? hint->badgeAt.Get() : nullptr;
    return at ? ScreenRectOf(*at) : ScreenRect(b);
}

bool IsCancel(const Button& b) {
    auto* hint = b.GetComponent<FocusHint>();
    return hint && hint->cancel;
}

// Half the lower of the two heights: centres closer than this share a row.
float RowTolerance(const Rect& a, const Rect& b) { return 0.5f * std::min(a.h, b.h); }

// A band of the ring along one edge of its parent, `inset` in from that edge.
void Band(GameObject* parent, const char* name, int edge, float thickness, float inset, Color color) {
    // Edges: 0 top, 1 bottom, 2 left, 3 right.
    const Vec2 mins[] = {{0, 1}, {0, 0}, {0, 0}, {1, 0}}, maxs[] = {{1, 1}, {1, 0}, {0, 1}, {1, 1}};
    const Vec2 pivots[] = {{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}};
    const Vec2 offsets[] = {{0, -inset}, {0, inset}, {inset, 0}, {-inset, 0}};
    const bool across = edge < 2;
    const Vec2 size = across ? Vec2{-2 * inset, thickness} : Vec2{thickness, -2 * inset};
    GameObject* o = ui::MakeRect(parent, name, mins[edge], maxs[edge], offsets[edge], size, pivots[edge]);
    ui::AddImage(o, "", color)->raycastTarget = false;
}

GameObject* Badge(GameObject* canvas, const char* name, const std::string& art, const char* letter) {
    GameObject* o = ui::MakeRect(canvas, name, {0, 0}, {0, 0}, {0, 0}, {kBadgeSize, kBadgeSize});
    ui::AddImage(o, art, art.empty() ? Color{0.15f, 0.15f, 0.15f, 1} : Color::White())->raycastTarget = false;
    GameObject* label = ui::MakeFull(o, "Letter");
    Text* t = ui::AddText(label, letter, kBadgeSize * 0.62f, Color::White());
    t->wrap = false;
    t->rimWidth = 3;
    t->rimColor = {0, 0, 0, 0.6f};
    t->raycastTarget = false;
    // The pad's letters are Latin in every language.
    t->language = "en";
    o->SetActive(false);
    return o;
}
}  // namespace

FocusNavigator* FocusNavigator::Install(Engine& engine) {
    InputSystem::Install(engine);
    if (auto* n = engine.GetSystem<FocusNavigator>()) return n;
    return engine.AddSystem<FocusNavigator>();
}

void FocusNavigator::SetRoot(FocusRoot root) { root_ = std::move(root); }

bool FocusNavigator::Focusable(const Button& b) {
    if (!b.IsPressable()) return false;
    if (auto* hint = b.GetComponent<FocusHint>(); hint && hint->skip) return false;
    // A tap reaches a button through its own graphic; one without it cannot be tapped either.
    auto* g = b.GetComponent<Graphic>();
    if (!g || !g->enabled() || !g->raycastTarget) return false;
    Canvas* canvas = b.gameObject().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled()) return false;
    // Off the screen counts as shown: a panel sliding in is focused on its way up.
    const Rect r = ScreenRect(b);
    if (r.w < 1 || r.h < 1) return false;
    return ReachedAtCentre(b, *canvas);
}

bool FocusNavigator::ReachedAtCentre(const Button& b, const Canvas& canvas) {
    // As a tap on its centre would go: the topmost graphic there that takes presses, passing over
    // buttons that take none.
    auto* rt = b.GetComponent<RectTransform>();
    if (!rt) return false;
    const Rect r = rt->CanvasRect();
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    std::vector<Graphic*> graphics;
    canvas.CollectGraphics(graphics);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget || !g->ContainsCanvasPoint(c)) continue;
        Button* owner = g->gameObject().GetComponentInParent<Button>();
        if (owner && !owner->IsPressable()) continue;
        return owner == &b;
    }
    return false;
}

std::vector<Button*> FocusNavigator::InReadingOrder(std::vector<Button*> buttons) {
    struct Item {
        Button* button;
        Rect rect;
        Vec2 centre;
    };
    std::vector<Item> items;
    items.reserve(buttons.size());
    for (Button* b : buttons) {
        const Rect r = ScreenRect(*b);
        items.push_back({b, r, Centre(r)});
    }
    // Stable, so buttons on one spot keep the tree's order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.centre.y < b.centre.y; });
    std::vector<Button*> out;
    out.reserve(items.size());
    for (size_t start = 0; start < items.size();) {
        size_t end = start + 1;
        while (end < items.size() &&
               items[end].centre.y - items[start].centre.y <= RowTolerance(items[start].rect, items[end].rect))
            ++end;
        std::stable_sort(items.begin() + static_cast<long>(start), items.begin() + static_cast<long>(end),
                         [](const Item& a, const Item& b) { return a.centre.x < b.centre.x; });
        for (size_t i = start; i < end; ++i) out.push_back(items[i].button);
        start = end;
    }
    return out;
}

void FocusNavigator::Collect(GameObject& object, std::vector<Button*>& out) const {
    if (!object.activeSelf()) return;
    for (const auto& s : root_.skip)
        if (s.Get() == &object) return;
    if (auto* b = object.GetComponent<Button>(); b && Focusable(*b)) out.push_back(b);
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

std::vector<Button*> FocusNavigator::Order() const {
    std::vector<Button*> found;
    GameObject* root = root_.root.Get();
    if (!root || !root->activeInHierarchy()) return found;
    Collect(*root, found);
    return InReadingOrder(std::move(found));
}

bool FocusNavigator::ringShown() const { return focused_.Get() && revealed_ && device_ != InputDevice::Pointer; }

Button* FocusNavigator::FirstOf(const std::vector<Button*>& order) const {
    for (Button* b : order)
        if (!IsCancel(*b)) return b;
    return order.empty() ? nullptr : order.front();
}

Button* FocusNavigator::Step(const std::vector<Button*>& order, int step) const {
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), focused_.Get());
    if (it == order.end()) return step > 0 ? order.front() : order.back();
    const long n = static_cast<long>(order.size());
    return order[static_cast<size_t>(((it - order.begin()) + step + n) % n)];
}

Button* FocusNavigator::Toward(const std::vector<Button*>& order, Vec2 dir) const {
    Button* from = focused_.Get();
    if (!from) return nullptr;
    const Rect fr = ScreenRect(*from);
    const Vec2 c = Centre(fr);
    const bool vertical = dir.y != 0;
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : order) {
        if (b == from) continue;
        const Rect r = ScreenRect(*b);
        const Vec2 v = Centre(r) - c;
        const float along = v.x * dir.x + v.y * dir.y;
        const float across = std::fabs(v.x * dir.y - v.y * dir.x);
        const float tol = RowTolerance(fr, r);
        // Up and down leave the row; left and right stay in it.
        if (vertical ? along <= tol : (along <= 1 || across > tol)) continue;
        const float score = along + 2 * across;
        if (!best || score < bestScore) best = b, bestScore = score;
    }
    // Past a row's end, left and right read on into the row before or after.
    if (!best && !vertical) return Step(order, dir.x > 0 ? 1 : -1);
    return best ? best : from;
}

void FocusNavigator::Release() {
    if (Button* p = pressing_.Get()) p->SetPressed(false);
    pressing_.Reset();
}

bool FocusNavigator::Activate(InputSystem& input, const std::vector<Button*>& order) {
    const bool down =
        input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space) || input.GetPadButtonDown(PadButton::A);
    const bool held = input.GetKey(Key::Enter) || input.GetKey(Key::Space) || input.GetPadButton(PadButton::A);
    Button* f = focused_.Get();
    if (down && f && !pressing_.Get()) {
        pressing_ = f;
        f->SetPressed(true);
    }
    Button* p = pressing_.Get();
    if (!p) return false;
    // The focus moving away while the key is down is a finger sliding off: no click.
    if (p != f || std::find(order.begin(), order.end(), p) == order.end()) {
        Release();
        return false;
    }
    if (held) return false;
    pressing_.Reset();
    p->SetPressed(false);
    p->Click();
    return true;
}

bool FocusNavigator::Cancel(const std::vector<Button*>& order) {
    for (Button* b : order)
        if (IsCancel(*b)) {
            Release();
            b->Click();
            return true;
        }
    return false;
}

void FocusNavigator::EnsureRing(Engine& engine) {
    if (ringCanvas_.Get()) return;
    GameObject* canvas = ui::MakeCanvas(nullptr, "FocusRing", kSortingOrder);
    canvas->GetComponent<Canvas>()->aboveBottomInset = false;
    engine.KeepAcrossLoads(canvas);
    GameObject* ring = ui::MakeRect(canvas, "Ring", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    for (int edge = 0; edge < 4; ++edge) Band(ring, "Outer", edge, kRingDark, 0, kRingOuter);
    for (int edge = 0; edge < 4; ++edge)
        Band(ring, "Inner", edge, kRingLight, (kRingDark - kRingLight) / 2, kRingInner);
    ringCanvas_ = canvas;
    ring_ = ring;
    badgeFocus_ = Badge(canvas, "BadgeA", badgeA, "A");
    badgeCancel_ = Badge(canvas, "BadgeB", badgeB, "B");
}

void FocusNavigator::Draw(Engine& engine, const std::vector<Button*>& order) {
    Button* f = focused_.Get();
    const bool show = ringShown();
    if (!show && !ringCanvas_.Get()) return;
    EnsureRing(engine);
    GameObject* canvasObject = ringCanvas_.Get();
    canvasObject->SetActive(show);
    if (!show) return;
    auto* canvas = canvasObject->GetComponent<Canvas>();
    const auto& screen = engine.screen();
    // Screen pixels to ring canvas units, as a box.
    auto toCanvas = [&](const Rect& r) {
        const Vec2 a = canvas->ScreenToCanvas({r.x, r.y}), d = canvas->ScreenToCanvas({r.xMax(), r.yMax()});
        return Rect{std::min(a.x, d.x), std::min(a.y, d.y), std::fabs(d.x - a.x), std::fabs(d.y - a.y)};
    };
    const Rect fr = ScreenRect(*f);
    const bool whole = fr.w >= kWholeScreen * static_cast<float>(screen.width) &&
                       fr.h >= kWholeScreen * static_cast<float>(screen.height);
    const Rect r = toCanvas(fr);
    if (auto* rt = ring_.Get() ? ring_->GetComponent<RectTransform>() : nullptr) {
        rt->anchoredPosition = {r.x - kRingGap, r.y - kRingGap};
        rt->sizeDelta = {r.w + 2 * kRingGap, r.h + 2 * kRingGap};
        ring_->SetActive(!whole);
    }
    const bool pad = device_ == InputDevice::Pad;
    auto place = [&](const Handle<GameObject>& badge, Button* on, const std::string& art) {
        GameObject* o = badge.Get();
        if (!o) return;
        o->SetActive(pad && on);
        if (!pad || !on) return;
        if (auto* img = o->GetComponent<Image>()) img->sprite = art;
        const Rect b = toCanvas(BadgeRect(*on));
        // Centred near the label's top-left corner, most of it over the edge and clear of the label.
        // Kept whole on the screen for a button at its edge.
        const Vec2 size = canvas->size(), half{kBadgeSize / 2, kBadgeSize / 2};
        o->GetComponent<RectTransform>()->anchoredPosition = {
            std::clamp(b.x + kBadgeSize * 0.1f, half.x, size.x - half.x),
            std::clamp(b.yMax() - kBadgeSize * 0.1f, half.y, size.y - half.y)};
    };
    place(badgeFocus_, f, badgeA);
    Button* cancel = nullptr;
    if (root_.modal)
        for (Button* b : order)
            if (IsCancel(*b) && b != f) cancel = b;
    place(badgeCancel_, cancel, badgeB);
}

Button* FocusNavigator::Recover(const std::vector<Button*>& order, Button* lost) {
    // Covered by a layer opened over it (it still takes presses): the layer's first button takes
    // the focus, and the covered one gets it back once the layer goes.
    if (lost && lost->IsPressable()) {
        covered_ = lost;
        return FirstOf(order);
    }
    if (Button* back = covered_.Get()) {
        if (std::find(order.begin(), order.end(), back) != order.end()) {
            covered_.Reset();
            return back;
        }
        // Still under the layer on its way out: wait for it rather than jump elsewhere.
        if (back->IsPressable()) return nullptr;
        covered_.Reset();
    }
    // Gone (hidden, disabled, a tab now chosen): the one reading after where it stood, else the last.
    for (Button* b : order) {
        const Rect r = ScreenRect(*b);
        const Vec2 c = Centre(r);
        const float tol = 0.5f * r.h;
        if (c.y - lastCentre_.y > tol || (std::fabs(c.y - lastCentre_.y) <= tol && c.x > lastCentre_.x)) return b;
    }
    return order.empty() ? nullptr : order.back();
}

void FocusNavigator::Input(Engine& engine) {
    cancelTaken_ = false;
    auto* input = engine.GetSystem<InputSystem>();
    if (!input) return;
    GameObject* root = root_.root.Get();
    if (root != rootSeen_) {
        // A screen's focus waits under the panels opened over it, for the player's return.
        if (!rootSeenModal_ && focused_.Get()) {
            resumeRoot_ = rootSeen_;
            resumeFocus_ = focused_;
        }
        rootSeen_ = root;
        rootSeenModal_ = root_.modal;
        rootFresh_ = true;
        Release();
        focused_.Reset();
        covered_.Reset();
        hadFocus_ = false;
        if (root && resumeRoot_.Get() == root) {
            // The panel on its way out may still cover it: it counts as covered until then.
            covered_ = resumeFocus_;
            hadFocus_ = true;
            resumeRoot_.Reset();
            resumeFocus_.Reset();
        }
    }
    device_ = input->lastDevice();
    if (device_ == InputDevice::Pointer) revealed_ = false;

    int step = 0;
    Vec2 dir{};
    if (input->GetKeyDown(Key::Tab)) step = input->GetKey(Key::Shift) ? -1 : 1;
    // Screen directions, y down. The arrows move the focus only while a panel holds the field.
    const bool arrows = root_.modal;
    if (input->GetPadButtonDown(PadButton::DpadUp) || (arrows && input->GetKeyDown(Key::Up))) dir = {0, -1};
    if (input->GetPadButtonDown(PadButton::DpadDown) || (arrows && input->GetKeyDown(Key::Down))) dir = {0, 1};
    if (input->GetPadButtonDown(PadButton::DpadLeft) || (arrows && input->GetKeyDown(Key::Left))) dir = {-1, 0};
    if (input->GetPadButtonDown(PadButton::DpadRight) || (arrows && input->GetKeyDown(Key::Right))) dir = {1, 0};
    const bool moving = step != 0 || dir.x != 0 || dir.y != 0;
    const bool cancel = input->GetKeyDown(Key::Escape) || input->GetPadButtonDown(PadButton::B);
    const bool activate = input->GetKeyDown(Key::Enter) || input->GetKeyDown(Key::Space) ||
                          input->GetPadButtonDown(PadButton::A) || pressing_.Get();
    // Looking for the buttons costs a walk of the tree and a hit test per button: only on frames
    // that need them.
    const bool waiting = covered_.Get() && !focused_.Get();
    if (!root || (!moving && !cancel && !activate && !rootFresh_ && !waiting && !ringShown())) {
        if (!root) focused_.Reset();
        if (root_.modal && root && cancel) cancelTaken_ = true;
        Draw(engine, {});
        return;
    }

    const std::vector<Button*> order = Order();
    Button* f = focused_.Get();
    Button* lost = nullptr;
    // A button switched off under the focus (a tab just chosen, a price no longer met) keeps it,
    // as a finger resting there would: pressing does nothing, and the next move goes on from it.
    // Hammering Enter thus never buys the next line by surprise.
    std::vector<Button*> around = order;
    if (f && std::find(order.begin(), order.end(), f) == order.end()) {
        if (f->IsActiveAndEnabled() && !f->interactable()) {
            around.push_back(f);
            around = InReadingOrder(std::move(around));
        } else {
            lost = f, f = nullptr;
        }
    }
    if (!f) {
        if (rootFresh_ && root_.focusFirst)
            f = FirstOf(order);
        else if (hadFocus_)
            f = Recover(order, lost);
    }
    rootFresh_ = false;
    focused_ = f;

    if (moving && !order.empty()) {
        if (!f)
            f = step < 0 ? order.back() : FirstOf(order);
        else if (revealed_)
            f = step != 0 ? Step(around, step) : Toward(around, dir);
        // else: after the pointer, the first move only shows where the focus is.
        revealed_ = true;
        focused_ = f;
    }
    if (f) {
        hadFocus_ = true;
        lastCentre_ = Centre(ScreenRect(*f));
    }

    bool clicked = Activate(*input, order);
    if (!clicked && root_.modal && cancel) {
        cancelTaken_ = true;
        clicked = Cancel(order);
    }
    // A click may have taken buttons of the order away: the next step draws from a fresh one.
    if (!clicked) Draw(engine, order);
}

}  // namespace engine
