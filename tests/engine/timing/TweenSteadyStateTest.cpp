/*
 * Proves that running tweens make no heap allocations once they are under way. The global operator
 * new is replaced by one that counts, and the test compares the count before and after 600 steps.
 * It calls Animate directly, so the rest of the engine's frame isn't measured.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/timing/TweenSystem.h"
#include "engine/timing/Tweens.h"

// Counts every allocation of this test program, so a test can tell that a stretch of frames
// allocated nothing. The sanitizer build keeps its own allocator.
namespace {
// Atomic because operator new can be called from several threads at once.
std::atomic<long> gAllocations{0};
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    ++gAllocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Memory from the replaced operator new comes from malloc, so each form of delete has to hand it
// to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

using namespace engine;

TEST(TweenSteadyState, FiveHundredRunningTweensAllocateNothingPerFrame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    Engine e;
    float values[100] = {};
    for (int i = 0; i < 100; ++i) {
        Transform& t = e.CreateObject("o")->transform();
        // Durations from 1 to 1.99 s make the moves reach their loop ends in different frames.
        Tweens::Move(t, {float(i), 5, 0}, 1.0f + i * 0.01f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(t, 1.2f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
        Tweens::LocalJump(t, {1, 0, 0}, 2, 2, 0.9f).SetLoops(-1, LoopType::Restart);
        Tweens::ShakePosition(t, 0.5f, 0.3f, 20, 50).SetLoops(-1);
        float* v = &values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 3, 0.4f, &t).SetLoops(-1, LoopType::Yoyo);
    }
    TweenSystem& tweens = TweenSystem::Of(e);
    // Start-up work may allocate, so ten steps pass before counting begins.
    for (int i = 0; i < 10; ++i) tweens.Animate(e, 1 / 60.0f);
    long before = gAllocations.load();
    // Ten seconds take even the longest move through five loop ends.
    for (int i = 0; i < 600; ++i) tweens.Animate(e, 1 / 60.0f);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(tweens.ActiveCount(), 500u);
}
