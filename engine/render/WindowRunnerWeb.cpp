// The frame loop inside a web page. The page runs on the browser's only thread, so the loop hands it
// back between frames (built with ASYNCIFY: the game's objects stay where they are on the stack).
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "engine/render/WindowRunner.h"

namespace {
engine::WindowRunner* gPageRunner = nullptr;
}

// Resolves at the browser's next frame; a hidden page has none, so a timer stands in for it there.
// clang-format off
EM_ASYNC_JS(void, orchardine_wait_frame, (), {
    await new Promise(function(resolve) {
        var done = false;
        function go() { if (!done) { done = true; resolve(); } }
        requestAnimationFrame(go);
        setTimeout(go, 250);
    });
});
// clang-format on

// The page's script calls this on visibilitychange and pagehide, at once rather than at the next
// frame, which a page being closed does not get.
extern "C" EMSCRIPTEN_KEEPALIVE void orchardine_page_hidden(int hidden) {
    if (gPageRunner) gPageRunner->SetPageHidden(hidden != 0);
}

namespace engine {

int WindowRunner::RunInPage() {
    // "fast": fixed steps, a frame shown now and then, as quickly as the page can.
    const bool fast = EM_ASM_INT({ return Module.orchardineFast ? 1 : 0; }) != 0;
    if (fast) options_.fixedStep = 1 / 60.f;
    gPageRunner = this;
    long shown = 0;
    while (Step()) {
        // Tests and the page read when the first picture was up.
        if (frames_ == 1) EM_ASM({ Module.firstFrameMs = performance.now(); });
        EM_ASM({ Module.frames = $0; }, frames_);
        if (!fast) {
            orchardine_wait_frame();
        } else if (frames_ - shown >= 10) {
            shown = frames_;
            emscripten_sleep(0);
        }
    }
    gPageRunner = nullptr;
    return 0;
}

}  // namespace engine

#endif
