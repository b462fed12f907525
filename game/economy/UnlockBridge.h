#pragma once

// A bridge that blocks the way until the stage's wood price is paid. The wood paid so far and
// the open state are the stage's (GameManager), so a reload keeps them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"

namespace game {

class UnlockBridge : public engine::Component {
  public:
    engine::Handle<engine::GameObject> BoxChanBridge;
    engine::Handle<engine::GameObject> Bridge;
    engine::Handle<engine::Text> textUnlock;
    int requiredWood = 0;
    // While true, wood never opens this bridge.
    bool isUnlock = false;
    engine::Handle<engine::BoxCollider> boxCollider;

    void OnCreate() override;
    void Start() override;

    void BuildingBride(int wood);
    void SetText();

    // The payment on the stage's state alone; true when it opened the bridge. Also used for a
    // payment settled after the bridge itself is gone.
    static bool Pay(int wood, int requiredWood, bool isUnlock);
    // "paid/required".
    static std::string ProgressText(int paid, int required);

  private:
    void ShowOpen(bool open);
};

}  // namespace game
