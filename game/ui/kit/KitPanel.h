#pragma once

// Base of every panel built on the kit. It keeps the screen that opened it (the panel reaches the
// play area only through it), plays the button sound its handlers start with, and binds buttons
// to its handlers so a press that lands after the panel is gone does nothing.

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/InterfaceHandle.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/IGameplayScreen.h"

namespace game {

class KitPanel : public GameplayPanel {
  public:
    // Empty until the opener hands the screen over, and again once the screen is gone.
    InterfaceHandle<IGameplayScreen> uiGameplay;

    void SetParam(IGameplayScreen* screen) override { uiGameplay = screen; }

    // On its way out: it takes no more presses and counts as gone.
    bool closing() const { return closing_; }

    // The button sound (when sound is switched on).
    static void AudioBtnAll();

    // button -> panel->fn(), or panel->fn(arg), while the panel exists.
    template <class P>
    static void Bind(engine::Button* button, P* panel, void (P::*fn)()) {
        if (!button) return;
        engine::Handle<P> self(panel);
        button->onClick = [self, fn] {
            if (P* p = self.Get()) (p->*fn)();
        };
    }
    template <class P, class A>
    static void Bind(engine::Button* button, P* panel, void (P::*fn)(A), A arg) {
        if (!button) return;
        engine::Handle<P> self(panel);
        button->onClick = [self, fn, arg] {
            if (P* p = self.Get()) (p->*fn)(arg);
        };
    }

  protected:
    bool closing_ = false;
};

}  // namespace game
