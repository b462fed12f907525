/*
 * Gives the bot two steps for kit panels: one closes the top panel when several are open, the
 * other waits while a panel is still arriving. Skill registers both along with a frame hook that
 * tallies time. The steps store nothing between calls and look the panels up afresh, answering
 * Hold to wait, Leave when a panel is covered and Pass when they take no action.
 */
#include "game/ui/ScreenBotSkill.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/ui/kit/CentredPanel.h"
#include "game/ui/kit/KitPanel.h"
#include "game/ui/kit/SlidePanel.h"
#include "game/wiring/BotHands.h"

namespace game {

BotSkill ScreenBotSkill::Skill() {
    return {"screen", {}, [](BotSkillHooks& hooks) {
                hooks.AddStep(kStackedStep, "stacked panels", &CloseStackedPanel);
                hooks.AddStep(kSettleStep, "panels at rest", &WaitForRest);
                // Adds a frame's seconds once, however many panels are up.
                hooks.OnFrame([](BotHands& h, double seconds) {
                    if (h.engine().FindFirst<KitPanel>()) h.Tally("panel seconds", seconds);
                });
            }};
}

BotTurn ScreenBotSkill::CloseStackedPanel(BotHands& h) {
    // An advert over them goes first (the bot closes it once it has paid).
    if (h.tapping() || h.AdvertShowing()) return BotTurn::Pass;
    engine::Engine& engine = h.engine();
    int count = 0;
    // Closing panels don't count: one open and one closing make 1, so the step passes.
    for (KitPanel* p : engine.FindAll<KitPanel>()) count += p->closing() ? 0 : 1;
    if (count < 2) return BotTurn::Pass;
    KitPanel* top = nullptr;
    std::vector<engine::Graphic*> graphics;
    // Walks canvases and graphics from the last drawn to the first; the first graphic that belongs
    // to a panel not closing names the top one.
    auto canvases = engine::Canvas::InDrawOrder(engine);
    for (auto ci = canvases.rbegin(); ci != canvases.rend() && !top; ++ci) {
        graphics.clear();
        (*ci)->CollectGraphics(graphics);
        for (auto gi = graphics.rbegin(); gi != graphics.rend() && !top; ++gi)
            if (KitPanel* p = (*gi)->gameObject().GetComponentInParent<KitPanel>(); p && !p->closing()) top = p;
    }
    // A panel that another skill answers is left to that skill.
    if (!top || h.AnsweredBySkill(top->gameObject())) return BotTurn::Pass;
    if (auto* s = dynamic_cast<SlidePanel*>(top); s && !s->AtRest()) return BotTurn::Hold;
    // Names are tried in list order, and only the first button found is tapped.
    for (const std::string& name : h.ClosingButtons())
        if (engine::Button* b = BotView::ButtonNamed(top->gameObject(), name))
            return h.Tap(*b) ? BotTurn::Hold : BotTurn::Pass;
    return BotTurn::Pass;
}

BotTurn ScreenBotSkill::WaitForRest(BotHands& h) {
    if (h.tapping()) return BotTurn::Pass;
    engine::Engine& engine = h.engine();
    // Under an overlay a panel waits: the overlay is closed first.
    for (SlidePanel* p : engine.FindAll<SlidePanel>()) {
        if (!p->rectTrans.Get() || p->closing()) continue;
        if (h.Covered(*p)) return BotTurn::Leave;
        if (!p->AtRest()) {
            h.Release();
            return BotTurn::Hold;
        }
    }
    // A centred panel counts as arrived once its board's x scale reaches 0.999: 0.95 holds, 0.9995
    // passes.
    for (CentredPanel* p : engine.FindAll<CentredPanel>())
        if (auto* b = p->board.Get(); b && !p->closing() && b->localScale().x < 0.999f) {
            if (h.Covered(*p)) return BotTurn::Leave;
            h.Release();
            return BotTurn::Hold;
        }
    return BotTurn::Pass;
}

}  // namespace game
