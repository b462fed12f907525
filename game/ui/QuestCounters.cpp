/*
 * Keeps the counters in step with the player's idFruit list, then fades them where they overlap a
 * quest sign. ScreenArea joins the shown slots into one pixel rectangle, and OverQuestSign brings
 * the signs' world bounds into the same pixels to compare. shown_ and alpha_ remember what was
 * last applied, so slots and colours are touched only on a change.
 */
#include "game/ui/QuestCounters.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataGame.h"
#include "game/core/ProduceId.h"
#include "game/economy/FarmerQuest.h"
#include "game/economy/QuestStage.h"
#include "game/player/PlayerController.h"
#include "game/wiring/GameplayContext.h"

namespace game {

namespace {
// The screen rectangle (pixels, y down) of a drawn world picture.
bool OnScreen(const engine::Camera& camera, const engine::Drawable& look, engine::Rect& out) {
    engine::Rect world;
    if (!look.enabled() || !look.gameObject().activeInHierarchy() || !look.WorldBounds(world)) return false;
    // World y points up and screen y down, so opposite corners are projected and then sorted: min
    // and abs give a proper rectangle whichever corner comes out first.
    engine::Vec2 a = camera.WorldToScreen({world.x, world.yMax(), 0});
    engine::Vec2 b = camera.WorldToScreen({world.xMax(), world.y, 0});
    out = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return true;
}

void Fade(engine::Transform& t, float alpha) {
    if (auto* g = t.gameObject().GetComponent<engine::Graphic>()) g->color.a = alpha;
    for (engine::Transform* child : t.children()) Fade(*child, alpha);
}
}  // namespace

// A price entry named "milk" gives "art/produce/milk_produce.svg" if its id is an animal's, else
// "art/produce/milk.svg".
std::string QuestCounters::IconOf(int produceId) {
    const DataPriceFruit* price = DataGame::PriceOf(produceId);
    if (!price || price->name.empty()) return "";
    return "art/produce/" + price->name + (ProduceId::IsAnimal(produceId) ? "_produce" : "") + ".svg";
}

void QuestCounters::LateUpdate() {
    auto* player = GameplayContext::CurrentPlayer();
    if (!player) return;
    // New entries start at -2, so a slot whose id is -1 still counts as changed and gets hidden on
    // the first pass.
    shown_.resize(slots.size(), -2);
    for (size_t i = 0; i < slots.size() && i < player->idFruit.size(); ++i) {
        int id = player->idFruit[i];
        if (id == shown_[i]) continue;
        shown_[i] = id;
        // A negative id and an id without a picture both end as "", which hides the slot.
        std::string icon = id < 0 ? "" : IconOf(id);
        if (auto* root = slots[i].root.Get()) root->SetActive(!icon.empty());
        if (auto* img = slots[i].icon.Get()) img->sprite = icon;
    }
    engine::Rect area;
    // Runs after the loop because ScreenArea skips the slots just hidden. With none shown the
    // alpha goes back to 1.
    SetAlpha(ScreenArea(area) && OverQuestSign(area) ? kFadedAlpha : 1);
}

bool QuestCounters::ScreenArea(engine::Rect& out) const {
    auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return false;
    engine::Affine2 toScreen = canvas->CanvasToScreen();
    bool any = false;
    for (const Slot& slot : slots) {
        auto* root = slot.root.Get();
        auto* rect = root && root->activeInHierarchy() ? root->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        engine::Rect r = rect->CanvasRect();
        engine::Vec2 a = toScreen.Apply({r.x, r.y}), b = toScreen.Apply({r.xMax(), r.yMax()});
        engine::Rect s{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        if (!any) {
            out = s;
        } else {
            // The union also covers the gap between slots: x 10 to 60 joined with x 70 to 120
            // gives x 10, width 110.
            float x0 = std::min(out.x, s.x), y0 = std::min(out.y, s.y);
            out = {x0, y0, std::max(out.xMax(), s.xMax()) - x0, std::max(out.yMax(), s.yMax()) - y0};
        }
        any = true;
    }
    return any;
}

bool QuestCounters::OverQuestSign(const engine::Rect& area) const {
    auto* context = GameplayContext::Current();
    auto* camera = engine::Camera::Main(engine());
    if (!context || !camera) return false;
    std::vector<const engine::Drawable*> signs;
    if (QuestStage* board = context->board.Get())
        signs.push_back(board->gameObject().GetComponentInChildren<engine::SpriteRenderer>());
    // The placard is the first picture the quest farmer's figure holds.
    for (FarmerQuest* farmer : engine().FindAll<FarmerQuest>())
        if (auto* figure = farmer->skeletonFarmer.Get())
            signs.push_back(figure->gameObject().GetComponentInChildren<engine::SpriteRenderer>());
    // An entry is null where no sprite renderer was found, hence the test before use.
    for (const engine::Drawable* sign : signs) {
        engine::Rect s;
        if (sign && OnScreen(*camera, *sign, s) && area.Overlaps(s)) return true;
    }
    return false;
}

void QuestCounters::SetAlpha(float alpha) {
    // The exact comparison works because LateUpdate passes only kFadedAlpha or 1.
    if (alpha == alpha_) return;
    alpha_ = alpha;
    for (const Slot& slot : slots)
        if (auto* root = slot.root.Get()) Fade(root->transform(), alpha);
}

}  // namespace game
