#pragma once

// Gathers the frame's input: mouse, touch, keyboard and gamepad events from SDL, or the same
// events built by InjectPointer / InjectKey / InjectAxis for tests and the bot. In the frame's
// input step it routes presses to the topmost pressable UI element under the pointer (buttons),
// gives presses that nothing takes to the joystick, and steps the joysticks; a joystick that a
// press-taking layer covers entirely (a modal overlay) is stepped as if nothing were pressed.

#include <SDL.h>

#include <map>
#include <set>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class Joystick;

enum class PointerPhase { Down, Move, Up };

class InputSystem : public EngineSystem {
  public:
    // The mouse's pointer id; touches use their finger id.
    static constexpr long long kMousePointer = -1;

    // The engine's input system, added if it has none.
    static InputSystem* Install(Engine& engine);

    // Queues an event for the next input step.
    void HandleEvent(const SDL_Event& event);
    // Screen pixels (the engine's screen), y down.
    void InjectPointer(PointerPhase phase, float x, float y, int pointer = 0);
    void InjectKey(SDL_Scancode key, bool down);
    // value in -1..1; y is down, as SDL reports it.
    void InjectAxis(SDL_GameControllerAxis axis, float value);
    // The gamepad's left stick pushed toward `direction` (y up, length 0 to 1), as two axis events.
    void InjectLeftStick(Vec2 direction);
    // Window coordinates to drawable pixels, for HiDPI windows.
    void SetPixelScale(float sx, float sy) { pixelScale_ = {sx, sy}; }

    void Input(Engine& engine) override;

    bool GetKey(SDL_Scancode key) const { return held_.count(key) > 0; }
    bool GetKeyDown(SDL_Scancode key) const { return pressedThisFrame_.count(key) > 0; }
    bool AnyKeyDown() const { return !pressedThisFrame_.empty(); }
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

    std::vector<SDL_Event> queue_;
    std::set<SDL_Scancode> held_, pressedThisFrame_;
    std::map<int, float> axes_;
    std::map<long long, Capture> captures_;
    Vec2 pointer_;
    Vec2 pixelScale_{1, 1};
    PressTarget lastPress_ = PressTarget::None;
};

}  // namespace engine
