/*
 * Checks how the texts under a panel come out, and takes pictures of the screen at a chosen size.
 * Both checks gather the showing texts through Collect and compare each one's drawn size with its
 * own box. ReadableProblems and LookCamera lend the engine a screen size and a renderer, draw one
 * frame, then put the old ones back.
 */
#include "tests/support/PanelLook.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_world {

namespace {
// The box is a snapshot in canvas units, and the text pointer is not owned, so use both before the
// scene changes.
struct Shown {
    engine::Text* text;
    engine::Rect box;
};

// An inactive object ends its whole branch, but a disabled or empty text is only passed over and
// its children are still visited. Every entry has a RectTransform, which lets callers use it
// unchecked.
void Collect(engine::GameObject& o, std::vector<Shown>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* t = o.GetComponent<engine::Text>(); t && t->enabled() && !t->text.empty())
        if (auto* r = o.GetComponent<engine::RectTransform>()) out.push_back({t, r->CanvasRect()});
    for (engine::Transform* child : o.transform().children()) Collect(child->gameObject(), out);
}

std::string Name(const engine::Text* t) { return t->gameObject().name() + " \"" + t->text + "\""; }

// Wants the texts' pictures made, and throws every draw away.
class MeasuringRenderer : public engine::Renderer {
  public:
    MeasuringRenderer(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    void BeginFrame(engine::Color) override {}
    void DrawImage(const engine::ImageDraw&) override {}
    void DrawMesh(const engine::MeshDraw&) override {}
    void DrawSurface(const engine::SurfaceDraw&) override {}
    void EndFrame() override {}

  private:
    int width_, height_;
};
}  // namespace

std::vector<std::string> ReadableProblems(engine::Engine& engine, engine::GameObject& root, int width, int height,
                                          float minPixels) {
    auto* render = engine::RenderSystem::Install(engine);
    engine::Screen saved = engine.screen();
    engine.screen().width = width;
    engine.screen().height = height;
    auto previous = render->SetRenderer(std::make_unique<MeasuringRenderer>(width, height));
    // Must come before Collect, since the sizes read below are those of this draw.
    render->DrawFrame(engine, false);
    std::vector<Shown> shown;
    Collect(root, shown);
    std::vector<std::string> problems;
    constexpr float kSlack = 0.5f;  // rounding to whole pixels
    for (const Shown& s : shown) {
        if (s.text->DrawColor().a < 0.1f) continue;  // faded out, or not yet in
        auto* rect = s.text->GetComponent<engine::RectTransform>();
        auto* canvas = s.text->gameObject().GetComponentInParent<engine::Canvas>();
        engine::Vec2 size = rect->size();
        engine::Vec2 drawn = s.text->drawnSize();
        // Also guards the division by size.y below.
        if (!canvas || size.y <= 0 || drawn.y <= 0) {
            problems.push_back(Name(s.text) + " was not drawn");
            continue;
        }
        // Screen pixels per unit of the text's own box: the canvas's scale times whatever scales the
        // box inside it (a world label follows the camera's zoom).
        const float perUnit = canvas->scale() * s.box.h / size.y;
        // With a canvas scale of 2, a box 30 high on the canvas and 20 in its own units, perUnit
        // is 3, so a font size of 12 gives 36 pixels.
        const float pixels = s.text->drawnFontSize() * perUnit;
        // The 0.01 absorbs float error: against a minimum of 20, 19.995 passes and 19.98 is
        // reported, printed as 19.
        if (pixels + 0.01f < minPixels)
            problems.push_back(Name(s.text) + " is drawn " + std::to_string(static_cast<int>(pixels)) + " px high");
        if (drawn.x > size.x + kSlack || drawn.y > size.y + kSlack)
            problems.push_back(Name(s.text) + " runs out of its box");
    }
    render->SetRenderer(std::move(previous));
    engine.screen() = saved;
    return problems;
}

// Makes no draw of its own, so it judges the sizes left by the last one. Faded texts count here
// too.
std::vector<std::string> TextProblems(engine::GameObject& root) {
    std::vector<Shown> shown;
    Collect(root, shown);
    std::vector<std::string> problems;
    constexpr float kSlack = 0.5f;  // rounding to whole pixels
    for (const Shown& s : shown) {
        engine::Vec2 size = s.text->GetComponent<engine::RectTransform>()->size();
        engine::Vec2 drawn = s.text->drawnSize();
        if (drawn.x <= 0 || drawn.y <= 0)
            problems.push_back(Name(s.text) + " was not drawn");
        else if (drawn.x > size.x + kSlack || drawn.y > size.y + kSlack)
            problems.push_back(Name(s.text) + " runs out of its box");
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const engine::Rect &a = shown[i].box, &b = shown[j].box;
            // Clear on one side is enough. If a ends at 100, b starting at 99.6 counts as apart,
            // while 99.4 does not.
            bool apart = a.xMax() <= b.x + kSlack || b.xMax() <= a.x + kSlack || a.yMax() <= b.y + kSlack ||
                         b.yMax() <= a.y + kSlack;
            if (!apart) problems.push_back(Name(shown[i].text) + " overlaps " + Name(shown[j].text));
        }
    return problems;
}

LookCamera::LookCamera(engine::Engine& engine) : engine_(engine), render_(engine::RenderSystem::Install(engine)) {
    // Unset and empty both leave keep_ empty, which Shoot takes as not saving.
    const char* keep = std::getenv("ORCHARDINE_LOOK_DIR");
    if (keep && *keep) keep_ = keep;
}

// Defined here because the map's unique_ptr needs the full OffscreenRenderer type, which the
// header only declares.
LookCamera::~LookCamera() = default;

bool LookCamera::Shoot(int width, int height, const std::string& name) {
    // A new size starts as a null slot. If Create fails it stays null, so the next call tries
    // again.
    auto& slot = renderers_[{width, height}];
    if (!slot) slot = engine::OffscreenRenderer::Create(width, height);
    if (!slot) return false;
    // Moving the slot out below empties it, so this pointer keeps the renderer reachable while the
    // render system owns it.
    engine::OffscreenRenderer* target = slot.get();
    engine::Screen saved = engine_.screen();
    engine_.screen().width = width;
    engine_.screen().height = height;
    auto previous = render_->SetRenderer(std::move(slot));
    render_->DrawFrame(engine_, false);
    // Takes the lent renderer back into its slot for reuse. The downcast holds only while the
    // render system still has the one installed above.
    slot.reset(static_cast<engine::OffscreenRenderer*>(render_->SetRenderer(std::move(previous)).release()));
    engine_.screen() = saved;
    // The name is used as given, with no extension added.
    return keep_.empty() || target->SavePng((keep_ / name).string());
}

}  // namespace testing_world
