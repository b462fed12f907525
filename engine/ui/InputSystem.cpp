#include "engine/ui/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// At most how far apart two points of the graphic's rectangle can lie in canvas units: the
// diagonal of a bound on its size, stretched by each transform up the tree at most by its larger
// scale, counted as at least 1 so the objects above the graphic's canvas can only loosen it.
float SpanBound(const GameObject& o, RectTransform::SpaceMemo& memo) {
    const Vec2 size = RectTransform::SizeBound(o, memo);
    float span = std::hypot(size.x, size.y);
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        const Vec3 s = t->localScale();
        span *= std::max({1.0f, std::fabs(s.x), std::fabs(s.y)});
    }
    return span;
}

// Marks touches made by InjectPointer; they take the same path as a touch screen's.
constexpr SDL_TouchID kInjectedTouch = 0x0b07;

// By engine::Key: the key's place on the keyboard, whatever the layout prints on it.
constexpr std::array<SDL_Scancode, kKeyCount> kScancodes = {
    SDL_SCANCODE_TAB,   SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_LEFT,
    SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,  SDL_SCANCODE_W,      SDL_SCANCODE_A,
    SDL_SCANCODE_S,     SDL_SCANCODE_D,      SDL_SCANCODE_P,     SDL_SCANCODE_F3,     SDL_SCANCODE_F9,
    SDL_SCANCODE_F11,   SDL_SCANCODE_LSHIFT,
};
static_assert(kScancodes.back() == SDL_SCANCODE_LSHIFT, "a scancode for every key, in the enum's order");

// By engine::PadButton.
constexpr std::array<SDL_GameControllerButton, kPadButtonCount> kPadButtons = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
static_assert(kPadButtons.back() == SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "a button for every pad button, in order");
static_assert(kPadButtonCount <= 32, "a bit for every pad button");

// A stick pushed this far is the player using the pad, not its drift.
constexpr float kPadUseAxis = 0.5f;
}  // namespace

int InputSystem::Code(Key key) { return kScancodes[static_cast<size_t>(key)]; }

std::uint32_t InputSystem::NamedBit(int code) {
    // The right shift is the same key to the game as the left one.
    if (code == SDL_SCANCODE_RSHIFT) code = SDL_SCANCODE_LSHIFT;
    for (size_t k = 0; k < kScancodes.size(); ++k)
        if (kScancodes[k] == code) return 1u << k;
    return 0;
}

std::uint32_t InputSystem::PadBit(int button) {
    for (size_t k = 0; k < kPadButtons.size(); ++k)
        if (kPadButtons[k] == button) return 1u << k;
    return 0;
}

InputSystem* InputSystem::Install(Engine& engine) {
    if (auto* s = engine.GetSystem<InputSystem>()) return s;
    auto* input = engine.AddSystem<InputSystem>();
    // The focus reads this frame's keys: its step comes right after this one.
    FocusNavigator::Install(engine);
    return input;
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    Event event;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            event.kind = e.type == SDL_KEYDOWN ? Event::Kind::KeyDown : Event::Kind::KeyUp;
            event.repeat = e.key.repeat != 0;
            event.code = e.key.keysym.scancode;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; their mouse copies are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            event.kind = Event::Kind::Mouse;
            event.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
            event.x = static_cast<float>(e.button.x) * pixelScale_.x;
            event.y = static_cast<float>(e.button.y) * pixelScale_.y;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            event.kind = Event::Kind::Mouse;
            event.x = static_cast<float>(e.motion.x) * pixelScale_.x;
            event.y = static_cast<float>(e.motion.y) * pixelScale_.y;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            event.kind = Event::Kind::Touch;
            event.phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                          : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                   : PointerPhase::Move;
            event.finger = static_cast<long long>(e.tfinger.fingerId);
            event.x = e.tfinger.x;
            event.y = e.tfinger.y;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            event.kind = Event::Kind::PadAdded;
            event.code = e.cdevice.which;
            break;
        case SDL_CONTROLLERAXISMOTION:
            event.kind = Event::Kind::PadAxis;
            event.code = e.caxis.axis;
            event.value = std::max(-1.0f, e.caxis.value / 32767.0f);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            event.kind = e.type == SDL_CONTROLLERBUTTONDOWN ? Event::Kind::PadButtonDown : Event::Kind::PadButtonUp;
            event.code = e.cbutton.button;
            break;
        default:
            return;
    }
    queue_.push_back(event);
}

void InputSystem::InjectPointer(PointerPhase phase, float x, float y, int pointer) {
    SDL_Event e{};
    e.type = phase == PointerPhase::Down ? SDL_FINGERDOWN : phase == PointerPhase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.touchId = kInjectedTouch;
    e.tfinger.fingerId = pointer;
    // Touch coordinates are fractions of the screen; the input step turns them back into pixels.
    Engine* engine = Engine::CurrentOrNull();
    float w = engine ? static_cast<float>(engine->screen().width) : 1;
    float h = engine ? static_cast<float>(engine->screen().height) : 1;
    e.tfinger.x = x / w;
    e.tfinger.y = y / h;
    e.tfinger.pressure = phase == PointerPhase::Up ? 0.f : 1.f;
    HandleEvent(e);
}

void InputSystem::InjectKey(Key key, bool down) {
    const auto code = static_cast<SDL_Scancode>(Code(key));
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    HandleEvent(e);
}

void InputSystem::InjectAxis(PadAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis == PadAxis::LeftX ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY);
    e.caxis.value = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767);
    HandleEvent(e);
}

void InputSystem::InjectLeftStick(Vec2 direction) {
    InjectAxis(PadAxis::LeftX, direction.x);
    InjectAxis(PadAxis::LeftY, -direction.y);
}

void InputSystem::InjectPadButton(PadButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(kPadButtons[static_cast<size_t>(button)]);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    HandleEvent(e);
}

Vec2 InputSystem::KeyVector() const {
    auto on = [&](Key a, Key b) { return GetKey(a) || GetKey(b) ? 1.f : 0.f; };
    return {on(Key::Right, Key::D) - on(Key::Left, Key::A), on(Key::Up, Key::W) - on(Key::Down, Key::S)};
}

Vec2 InputSystem::PadVector() const {
    auto axis = [&](int a) {
        auto it = axes_.find(a);
        return it == axes_.end() ? 0.f : it->second;
    };
    return {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
}

void InputSystem::Input(Engine& engine) {
    anyPressed_ = false;
    namedPressed_ = 0;
    anyPadPressed_ = false;
    padPressed_ = 0;
    // Swapped, not moved: both buffers keep their room from frame to frame. What the step's
    // callbacks queue waits for the next step.
    std::vector<Event>& events = stepping_;
    events.swap(queue_);
    queue_.clear();
    if (tap_) tap_->Step(engine, events);
    float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Kind::KeyDown:
                if (!e.repeat && held_.insert(e.code).second) {
                    anyPressed_ = true;
                    namedHeld_ |= NamedBit(e.code);
                    namedPressed_ |= NamedBit(e.code);
                    lastDevice_ = InputDevice::Keyboard;
                }
                break;
            case Event::Kind::KeyUp:
                held_.erase(e.code);
                // Either shift still down keeps the shift held.
                if (!(NamedBit(e.code) == NamedBit(SDL_SCANCODE_LSHIFT) &&
                      (held_.count(SDL_SCANCODE_LSHIFT) || held_.count(SDL_SCANCODE_RSHIFT))))
                    namedHeld_ &= ~NamedBit(e.code);
                break;
            case Event::Kind::Mouse:
                if (e.phase == PointerPhase::Down) lastDevice_ = InputDevice::Pointer;
                Pointer(engine, e.phase, kMousePointer, {e.x, e.y});
                break;
            case Event::Kind::Touch:
                if (e.phase == PointerPhase::Down) lastDevice_ = InputDevice::Pointer;
                Pointer(engine, e.phase, e.finger, {e.x * w, e.y * h});
                break;
            case Event::Kind::PadAdded:
                if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerOpen(e.code);
                break;
            case Event::Kind::PadAxis:
                axes_[e.code] = e.value;
                if (std::fabs(e.value) >= kPadUseAxis) lastDevice_ = InputDevice::Pad;
                break;
            case Event::Kind::PadButtonDown:
                if (const std::uint32_t bit = PadBit(e.code); !(padHeld_ & bit)) {
                    padHeld_ |= bit;
                    padPressed_ |= bit;
                    anyPadPressed_ = true;
                    lastDevice_ = InputDevice::Pad;
                }
                break;
            case Event::Kind::PadButtonUp:
                padHeld_ &= ~PadBit(e.code);
                break;
        }
    }
    events.clear();
    Vec2 keys = KeyVector(), pad = PadVector();
    std::vector<Handle<Joystick>> sticks;
    for (Joystick* j : engine.FindAll<Joystick>())
        if (j->enabled()) sticks.emplace_back(j);
    for (auto& h : sticks) {
        Joystick* j = h.Get();
        if (!j) continue;
        Vec2 stick = Joystick::ApplyDeadZone(pad, j->deadZone);
        bool moving = j->isHeld() || keys.x != 0 || keys.y != 0 || stick.x != 0 || stick.y != 0;
        // Under a layer that takes the whole play area (an advert, a prompt, a dimmed panel) the stick
        // hears nothing, held keys included.
        if (moving && Covered(engine, *j)) {
            j->EndDrag();
            j->Step({}, {});
            continue;
        }
        j->Step(keys, pad);
    }
}

bool InputSystem::Covered(Engine& engine, const Joystick& stick) const {
    auto* rect = stick.GetComponent<RectTransform>();
    Canvas* own = stick.gameObject().GetComponentInParent<Canvas>();
    if (!rect || !own) return false;
    RectTransform::SpaceMemo spaces;
    Rect r = rect->CanvasRect(spaces);
    Affine2 toScreen = own->CanvasToScreen();
    const Vec2 corners[] = {toScreen.Apply({r.x + 1, r.y + 1}), toScreen.Apply({r.xMax() - 1, r.y + 1}),
                            toScreen.Apply({r.x + 1, r.yMax() - 1}), toScreen.Apply({r.xMax() - 1, r.yMax() - 1})};
    // Whether the graphic's rectangle holds the four corners given in canvas units under any of
    // `count` canvas maps; its space is worked out once for all of them.
    auto coversAny = [&spaces](const Graphic& g, const Vec2(*inCanvas)[4], int count) {
        UiSpace space = RectTransform::SpaceOf(g.gameObject(), spaces);
        const Affine2 toLocal = space.toCanvas.Inverse();
        for (int m = 0; m < count; ++m) {
            bool all = true;
            for (int i = 0; i < 4 && all; ++i) all = space.rect.Contains(toLocal.Apply(inCanvas[m][i]));
            if (all) return true;
        }
        return false;
    };
    if (!AnyMayCover(engine, stick, corners, spaces, coversAny)) return false;

    bool above = false;
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvas::InDrawOrder(engine)) {
        graphics.clear();
        canvas->CollectGraphics(graphics);
        const Affine2 toCanvas = canvas->CanvasToScreen().Inverse();
        Vec2 inCanvas[1][4];
        for (int i = 0; i < 4; ++i) inCanvas[0][i] = toCanvas.Apply(corners[i]);
        for (Graphic* g : graphics) {
            if (g == &stick) {
                above = true;
                continue;
            }
            if (!above || !g->raycastTarget) continue;
            // Siblings share their parents' spaces: each is worked out once per test.
            if (coversAny(*g, inCanvas, 1)) return true;
        }
    }
    return false;
}

template <class CoversAny>
bool InputSystem::AnyMayCover(Engine& engine, const Joystick& stick, const Vec2 (&corners)[4],
                              RectTransform::SpaceMemo& memo, CoversAny&& coversAny) {
    // Sorting the canvases and walking their trees in draw order is the dear part, and in play
    // nothing but the stick spans the play area. So first look at every live graphic in any order,
    // trying the stick's corners under each distinct canvas map (a graphic is tested under its own
    // canvas's in the walk): none spanning them answers the question.
    constexpr int kMaxMaps = 4;
    // A canvas's map follows from the screen's width, its layout height and its reference size
    // alone: canvases alike in those share one without working it out.
    struct MapKey {
        float width, height;
        Vec2 reference;
    };
    MapKey keys[kMaxMaps];
    Affine2 maps[kMaxMaps];
    int count = 0;
    bool tooMany = false;
    const auto& screen = engine.screen();
    const float width = static_cast<float>(screen.width);
    const float full = static_cast<float>(screen.height), safe = static_cast<float>(screen.SafeHeight());
    engine.ForEach<Canvas>([&](Canvas* c) {
        if (!c->enabled() || tooMany) return;
        const MapKey key{width, c->aboveBottomInset ? safe : full, c->referenceSize};
        for (int i = 0; i < count; ++i) {
            const MapKey& k = keys[i];
            if (k.width == key.width && k.height == key.height && k.reference.x == key.reference.x &&
                k.reference.y == key.reference.y)
                return;
        }
        if (count == kMaxMaps) {
            tooMany = true;
            return;
        }
        keys[count] = key;
        maps[count++] = Canvas::CanvasToScreen(key.width, key.height, key.reference);
    });
    if (tooMany) return true;
    Vec2 inCanvas[kMaxMaps][4];
    for (int m = 0; m < count; ++m) {
        const Affine2 toCanvas = maps[m].Inverse();
        for (int i = 0; i < 4; ++i) inCanvas[m][i] = toCanvas.Apply(corners[i]);
    }
    // A rectangle holding all four corners spans at least their diagonals under every map: a
    // graphic whose bound falls short of that is passed over without working out its space.
    float reach = -1;
    for (int m = 0; m < count; ++m) {
        const Vec2* q = inCanvas[m];
        const float d =
            std::max(std::hypot(q[3].x - q[0].x, q[3].y - q[0].y), std::hypot(q[2].x - q[1].x, q[2].y - q[1].y));
        reach = m == 0 ? d : std::min(reach, d);
    }
    bool any = false;
    engine.ForEach<Graphic>([&](Graphic* g) {
        if (any || !g->raycastTarget || g == &stick || !g->enabled()) return;
        if (SpanBound(g->gameObject(), memo) * 1.001f + 1 < reach) return;
        any = coversAny(*g, inCanvas, count);
    });
    return any;
}

void InputSystem::Pointer(Engine& engine, PointerPhase phase, long long id, Vec2 screen) {
    pointer_ = screen;
    if (phase == PointerPhase::Down) {
        Press(engine, id, screen);
        return;
    }
    auto it = captures_.find(id);
    if (it == captures_.end()) return;
    Capture c = it->second;
    if (phase == PointerPhase::Up) captures_.erase(it);
    Canvas* canvas = c.canvas.Get();
    if (!canvas) return;
    Vec2 p = canvas->ScreenToCanvas(screen);
    if (Button* b = c.button.Get()) {
        bool inside = b->ContainsCanvasPoint(p);
        b->SetPressed(phase == PointerPhase::Move && inside && b->IsPressable());
        if (phase == PointerPhase::Up && inside) b->Click();
    }
    if (Joystick* j = c.joystick.Get()) {
        if (phase == PointerPhase::Move)
            j->Drag(p);
        else if (j->pointerId() == id)
            j->EndDrag();
    }
}

void InputSystem::Press(Engine& engine, long long id, Vec2 screen) {
    auto canvases = Canvas::InDrawOrder(engine);
    std::vector<Graphic*> graphics;
    // Topmost first: the last canvas drawn, its last graphic.
    for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
        Canvas* canvas = *ci;
        Vec2 p = canvas->ScreenToCanvas(screen);
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi) {
            Graphic* g = *gi;
            if (!g->raycastTarget || !g->ContainsCanvasPoint(p)) continue;
            Button* b = g->gameObject().GetComponentInParent<Button>();
            if (b && !b->IsPressable()) continue;  // a disabled button lets the press through
            if (b) {
                captures_[id] = {canvas, b, nullptr};
                b->SetPressed(true);
                lastPress_ = PressTarget::Button;
            } else {
                lastPress_ = PressTarget::Blocked;
            }
            return;
        }
    }
    for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
        Canvas* canvas = *ci;
        Vec2 p = canvas->ScreenToCanvas(screen);
        graphics.clear();
        canvas->CollectGraphics(graphics);
        for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi) {
            auto* j = dynamic_cast<Joystick*>(*gi);
            if (!j || j->isHeld() || !j->InPlayArea(p)) continue;
            j->BeginDrag(id, p);
            captures_[id] = {canvas, nullptr, j};
            lastPress_ = PressTarget::Joystick;
            return;
        }
    }
    lastPress_ = PressTarget::None;
}

}  // namespace engine
