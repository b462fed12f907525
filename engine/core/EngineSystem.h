#pragma once

// A part of the engine that joins the frame at fixed steps: input, physics, animation (tweens,
// skeletons), drawing. Systems are owned by the engine and live as long as it does.

namespace engine {

class Engine;
class GameObject;
class Scene;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void Input(Engine&) {}
    virtual void Physics(Engine&, float /*dt*/) {}
    virtual void Animate(Engine&, float /*dt*/) {}
    virtual void Render(Engine&) {}
    // Before a scene's objects are torn down.
    virtual void SceneUnloading(Engine&, Scene&) {}
    // The app went to the background (paused) or came back, after its components were told.
    virtual void ApplicationPause(Engine&, bool /*paused*/) {}
    // The app's window gained or lost focus, after its components were told.
    virtual void ApplicationFocus(Engine&, bool /*focused*/) {}
};

}  // namespace engine
