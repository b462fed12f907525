/*
 * Decides on each update which part of the scene the focus may move in and hands it to the
 * navigator as a root. The order of the tests is the priority: pause, a full-screen card, no
 * gameplay screen, an open panel, then the screen itself. Each branch but the last returns, so one
 * choice is made per update. Nothing is remembered between updates; the choice is worked out
 * afresh from the scene.
 */
#include "game/ui/FocusRoots.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "game/ui/PauseController.h"
#include "game/ui/UIGameplay.h"
#include "game/ui/kit/KitPanel.h"

namespace game {

namespace {
using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::Graphic;

// Whether the canvas spreads a press-taking graphic over the whole screen and holds a button the
// focus may land on: a card the player must answer before anything below.
bool IsCard(Canvas& canvas) {
    std::vector<Graphic*> graphics;
    canvas.CollectGraphics(graphics);
    const auto& screen = canvas.engine().screen();
    // Hit tests take canvas points, so two opposite screen corners are converted, each one pixel
    // inside the edge. A 1920 by 1080 screen gives (1, 1) and (1919, 1079).
    const engine::Affine2 toCanvas = canvas.CanvasToScreen().Inverse();
    const engine::Vec2 corners[] = {toCanvas.Apply({1, 1}), toCanvas.Apply({static_cast<float>(screen.width) - 1,
                                                                            static_cast<float>(screen.height) - 1})};
    bool covers = false;
    // One graphic must hold both corners; two that each cover half the screen do not make a card.
    for (Graphic* g : graphics)
        if (g->raycastTarget && g->ContainsCanvasPoint(corners[0]) && g->ContainsCanvasPoint(corners[1])) {
            covers = true;
            break;
        }
    if (!covers) return false;
    // The button need not belong to the covering graphic; any press-taking graphic on the canvas
    // with a focusable button above it will do.
    for (Graphic* g : graphics)
        if (auto* b = g->raycastTarget ? g->gameObject().GetComponentInParent<Button>() : nullptr;
            b && engine::FocusNavigator::Focusable(*b))
            return true;
    return false;
}
}  // namespace

GameObject* FocusRoots::TopPanel(engine::Engine& engine) {
    // Mostly none or one is open: the walk in draw order is for panels stacked on one another.
    KitPanel* only = nullptr;
    int open = 0;
    // Panels on their way out are not counted, so the focus passes on while they close.
    for (KitPanel* p : engine.FindAll<KitPanel>())
        if (!p->closing()) only = p, ++open;
    // With none open the pointer is still null, and with one open it is that panel, so no canvas
    // has to be walked.
    if (open <= 1) return only ? &only->gameObject() : nullptr;
    std::vector<Graphic*> graphics;
    auto canvases = Canvas::InDrawOrder(engine);
    // Backwards, from what is drawn last: the first graphic that belongs to an open panel decides
    // which one is on top.
    for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
        graphics.clear();
        (*ci)->CollectGraphics(graphics);
        for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi)
            if (KitPanel* p = (*gi)->gameObject().GetComponentInParent<KitPanel>(); p && !p->closing())
                return &p->gameObject();
    }
    return nullptr;
}

void FocusRoots::Update() {
    auto* nav = engine().GetSystem<engine::FocusNavigator>();
    if (!nav) return;
    // Set before the branches below, so the badges are in place whichever root is chosen.
    nav->badgeA = kBadgeA;
    nav->badgeB = kBadgeB;
    if (PauseController* pause = PauseController::Instance(); pause && pause->paused()) {
        nav->ClearRoot();
        return;
    }
    UIGameplay* screen = engine().FindFirst<UIGameplay>();
    Canvas* screenCanvas = screen ? screen->GetComponent<Canvas>() : nullptr;
    auto canvases = Canvas::InDrawOrder(engine());
    // Stops at the gameplay screen's canvas, so only canvases drawn over it can be cards. Without
    // a screen the pointer is null and they are all tried.
    for (auto ci = canvases.rbegin(); ci != canvases.rend() && *ci != screenCanvas; ++ci)
        if (IsCard(**ci)) {
            engine::FocusRoot card;
            card.root = &(*ci)->gameObject();
            card.modal = card.focusFirst = true;
            nav->SetRoot(std::move(card));
            return;
        }
    // Comes after the card search, so a card can take the focus in a scene that has no gameplay
    // screen.
    if (!screen) {
        nav->ClearRoot();
        return;
    }
    if (GameObject* panel = TopPanel(engine())) {
        engine::FocusRoot open;
        open.root = panel;
        open.modal = open.focusFirst = true;
        nav->SetRoot(std::move(open));
        return;
    }
    // Unlike the card and panel roots, this one leaves modal and focusFirst at their defaults. It
    // is also reached while the last panel is closing, as TopPanel no longer counts it.
    engine::FocusRoot hud;
    hud.root = &screen->gameObject();
    // Panels hang under these; one going away is no button of the screen's.
    if (auto* p = screen->pointLowerCenter.Get()) hud.skip.emplace_back(&p->gameObject());
    if (auto* p = screen->pointFixAll.Get()) hud.skip.emplace_back(&p->gameObject());
    nav->SetRoot(std::move(hud));
}

}  // namespace game
