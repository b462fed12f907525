#pragma once

// A headless scene with the shipped English texts, the advert controller on a scripted advert
// service, a canvas with a bottom anchor, and a fake gameplay screen that records what a panel asks of it. A panel
// template is opened the way the screen opens it: made under the anchor, handed the screen, put at y -600.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/i18n/Localization.h"
#include "engine/io/AssetPaths.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameManager.h"
#include "game/services/AdsVideoController.h"
#include "game/ui/GameplayPanel.h"
#include "game/ui/UIGameplay.h"
#include "tests/support/FakeScreen.h"
#include "tests/support/TestWorld.h"

namespace panel_test {

// The first pressable button at the end of a path of names under the object ("Spin/Buy": a Buy
// somewhere under a Spin somewhere under root), or null.
inline engine::Button* ButtonNamed(engine::GameObject& root, const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    if (root.name() == head) {
        if (slash == std::string::npos) {
            if (auto* b = root.GetComponent<engine::Button>(); b && b->IsPressable()) return b;
        } else {
            for (engine::Transform* child : root.transform().children())
                if (auto* b = ButtonNamed(child->gameObject(), path.substr(slash + 1))) return b;
        }
    }
    for (engine::Transform* child : root.transform().children())
        if (auto* b = ButtonNamed(child->gameObject(), path)) return b;
    return nullptr;
}
// Clicks it as a tap would; false when no such button takes presses.
inline bool Tap(engine::GameObject& root, const std::string& path) {
    engine::Button* b = ButtonNamed(root, path);
    if (!b) return false;
    b->Click();
    return true;
}
inline bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }

class PanelFixture : public ::testing::Test {
  protected:
    PanelFixture() {
        texts = std::make_shared<engine::Localization>();
        texts->Load(engine::AssetPaths::Resolve("i18n"));
        texts->SetLanguage("English");
        w.engine.SetService<engine::Localization>(texts);
        ads = std::make_shared<engine::ScriptedAdvertService>([this] { return w.engine.time().time; });
        w.engine.SetService<engine::AdvertService>(ads);
        w.engine.RegisterScene("GamePlay", [this](engine::Engine& e) {
            e.CreateObject("AdsVideoController")->AddComponent<game::AdsVideoController>();
            canvas = engine::ui::MakeCanvas(nullptr, "Canvas");
            lower =
                engine::ui::MakeRect(canvas, "PointLowerCenter", {0.5f, 0}, {0.5f, 0}, {0, 0}, {1080, 1000}, {0.5f, 0});
            screen = testing_world::FakeScreen::Make(e);
        });
        w.engine.LoadSceneNow("GamePlay");
    }

    // Makes the panel of `path` as the screen's opener does: handed the screen, then what `hand`
    // gives it.
    template <class Panel>
    Panel* Open(const std::string& path, const std::function<void(Panel&)>& hand = nullptr) {
        engine::GameObject* o = w.engine.Instantiate(path, &lower->transform());
        EXPECT_NE(o, nullptr) << path;
        if (!o) return nullptr;
        auto* p = o->GetComponent<Panel>();
        p->SetParam(screen);
        if (hand) hand(*p);
        game::UIGameplay::SetChild(o, &lower->transform(), {0, -600});
        w.RunFrames(1);
        return p;
    }

    // The advert of the next request is ready and is watched to its end.
    void AdvertReady() { ads->SetReady(engine::AdFormat::Rewarded, true); }

    testing_world::TestWorld w;
    std::shared_ptr<engine::Localization> texts;
    std::shared_ptr<engine::ScriptedAdvertService> ads;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* lower = nullptr;
    testing_world::FakeScreen* screen = nullptr;
};

}  // namespace panel_test
