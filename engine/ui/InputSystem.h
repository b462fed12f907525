#pragma once

// Gathers the frame's input: mouse, touch, keyboard and gamepad events from the platform (SDL's,
// turned into the engine's own as they come), or the same events built by InjectPointer /
// InjectKey / InjectAxis for tests and the bot. In the frame's input step it routes presses to the
// topmost pressable UI element under the pointer (buttons), gives presses that nothing takes to the
// joystick, and steps the joysticks; a joystick that a press-taking layer covers entirely (a modal
// overlay) is stepped as if nothing were pressed.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Key.h"
#include "engine/ui/RectTransform.h"

union SDL_Event;

namespace engine {

class Button;
class Canvas;
class Joystick;

enum class PointerPhase { Down, Move, Up };
// The gamepad's left stick: x right, y down, each -1 to 1.
enum class PadAxis { LeftX, LeftY };

class InputSystem : public EngineSystem {
  public:
    // The mouse's pointer id; touches use their finger id.
    static constexpr long long kMousePointer = -1;

    // An event as the input step reads it.
    struct Event {
        enum class Kind : unsigned char { KeyDown, KeyUp, Mouse, Touch, PadAdded, PadAxis, PadButtonDown, PadButtonUp };
        Kind kind = Kind::KeyDown;
        PointerPhase phase = PointerPhase::Move;
        bool repeat = false;
        // The key's platform code, the pad's axis or button, or the index of a pad that came.
        int code = 0;
        long long finger = 0;
        // Mouse: drawable pixels; touch: fractions of the screen.
        float x = 0, y = 0;
        // A pad axis, -1 to 1.
        float value = 0;
        bool operator==(const Event&) const = default;
    };
    // Sees the events each input step hands on, and may change them: a recording copies them, a
    // replay puts its own in their place.
    class Tap {
      public:
        virtual ~Tap() = default;
        virtual void Step(Engine& engine, std::vector<Event>& events) = 0;
    };
    // Null for none; the tap must outlive its use.
    void SetTap(Tap* tap) { tap_ = tap; }

    // The engine's input system, added if it has none.
    static InputSystem* Install(Engine& engine);

    // Queues an event for the next input step.
    void HandleEvent(const SDL_Event& event);
    // Screen pixels (the engine's screen), y down.
    void InjectPointer(PointerPhase phase, float x, float y, int pointer = 0);
    void InjectKey(Key key, bool down);
    // value in -1..1; y is down.
    void InjectAxis(PadAxis axis, float value);
    // The gamepad's left stick pushed toward `direction` (y up, length 0 to 1), as two axis events.
    void InjectLeftStick(Vec2 direction);
    void InjectPadButton(PadButton button, bool down);
    // Window coordinates to drawable pixels, for HiDPI windows.
    void SetPixelScale(float sx, float sy) { pixelScale_ = {sx, sy}; }

    void Input(Engine& engine) override;

    bool GetKey(Key key) const { return (namedHeld_ >> static_cast<unsigned>(key)) & 1u; }
    bool GetKeyDown(Key key) const { return (namedPressed_ >> static_cast<unsigned>(key)) & 1u; }
    // Any key at all went down this frame, named or not.
    bool AnyKeyDown() const { return anyPressed_; }
    bool GetPadButton(PadButton b) const { return (padHeld_ >> static_cast<unsigned>(b)) & 1u; }
    bool GetPadButtonDown(PadButton b) const { return (padPressed_ >> static_cast<unsigned>(b)) & 1u; }
    // Any pad button at all went down this frame.
    bool AnyPadButtonDown() const { return anyPadPressed_; }
    // The device of the last press or push; a pad stick counts once pushed past half way.
    InputDevice lastDevice() const { return lastDevice_; }
    // Arrow keys and WASD as a vector, y up; each axis -1, 0 or 1.
    Vec2 KeyVector() const;
    // The gamepad's left stick, y up, before the dead zone.
    Vec2 PadVector() const;
    Vec2 pointerPosition() const { return pointer_; }

    // Where the last press went.
    enum class PressTarget { None, Button, Joystick, Blocked };
    PressTarget lastPressTarget() const { return lastPress_; }

  private:
    struct Capture {
        Handle<Canvas> canvas;
        Handle<Button> button;
        Handle<Joystick> joystick;
    };
    void Pointer(Engine& engine, PointerPhase phase, long long id, Vec2 screen);
    // A press-taking graphic drawn over the stick spans its whole play area.
    bool Covered(Engine& engine, const Joystick& stick) const;
    // False when no graphic at all, above the stick or not, spans the stick's screen corners.
    template <class CoversAny>
    static bool AnyMayCover(Engine& engine, const Joystick& stick, const Vec2 (&corners)[4],
                            RectTransform::SpaceMemo& memo, CoversAny&& coversAny);
    void Press(Engine& engine, long long id, Vec2 screen);
    // The platform's code of a named key, and the bit of the key a code names (0 for none).
    static int Code(Key key);
    static std::uint32_t NamedBit(int code);
    // The bit of the pad button a platform button names (0 for none).
    static std::uint32_t PadBit(int button);

    std::vector<Event> queue_, stepping_;
    // Platform key codes held, so that keys without an engine name count too; the named ones as
    // bits by Key, read each frame.
    std::set<int> held_;
    std::uint32_t namedHeld_ = 0, namedPressed_ = 0;
    bool anyPressed_ = false;
    std::uint32_t padHeld_ = 0, padPressed_ = 0;
    bool anyPadPressed_ = false;
    InputDevice lastDevice_ = InputDevice::None;
    static_assert(kKeyCount <= 32, "a bit for every key");
    std::map<int, float> axes_;
    std::map<long long, Capture> captures_;
    Vec2 pointer_;
    Vec2 pixelScale_{1, 1};
    PressTarget lastPress_ = PressTarget::None;
    Tap* tap_ = nullptr;
};

}  // namespace engine
