#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/timing/TweenSystem.h"
#include "engine/timing/Tweens.h"

// Counts every allocation of this test program, so a test can tell that a stretch of frames
// allocated nothing.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;

TEST(TweenSteadyState, FiveHundredRunningTweensAllocateNothingPerFrame) {
    Engine e;
    float values[100] = {};
    for (int i = 0; i < 100; ++i) {
        Transform& t = e.CreateObject("o")->transform();
        Tweens::Move(t, {float(i), 5, 0}, 1.0f + i * 0.01f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(t, 1.2f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
        Tweens::LocalJump(t, {1, 0, 0}, 2, 2, 0.9f).SetLoops(-1, LoopType::Restart);
        Tweens::ShakePosition(t, 0.5f, 0.3f, 20, 50).SetLoops(-1);
        float* v = &values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 3, 0.4f, &t).SetLoops(-1, LoopType::Yoyo);
    }
    TweenSystem& tweens = TweenSystem::Of(e);
    for (int i = 0; i < 10; ++i) tweens.Animate(e, 1 / 60.0f);
    long before = gAllocations.load();
    for (int i = 0; i < 600; ++i) tweens.Animate(e, 1 / 60.0f);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(tweens.ActiveCount(), 500u);
}
