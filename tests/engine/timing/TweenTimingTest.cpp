/*
 * Checks when tweens start, loop, end and die, counted in exact frames. Most tests create a tween
 * on the fixture's object, step the engine, and stop one frame short of the expected end before
 * stepping once more. Completions add to local counters, which shows both that they ran and that
 * they ran only once. The later tests turn to lifetime: stale references, destroyed targets, and
 * callbacks that change the set of tweens while it is being stepped.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/timing/TweenFixture.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {
using TweenTiming = TweenFixture;
}  // namespace

TEST_F(TweenTiming, MoveEndsExactlyOnTimeAndCompletesOnceInThatFrame) {
    tr().SetPosition({1, 1, 0});
    int done = 0;
    Vec3 seenAtCompletion;
    Tweens::Move(tr(), {4, 5, 2}, 0.5f).OnComplete([&] {
        ++done;
        seenAtCompletion = tr().position();
    });
    Frames(15);
    // The default ease is out-quad: three quarters of the way at half time.
    EXPECT_NEAR(tr().position().x, 1 + 3 * 0.75f, 1e-4f);
    EXPECT_NEAR(tr().position().y, 1 + 4 * 0.75f, 1e-4f);
    // Frame 29 is at about 0.483 s, just short of the end; the next frame reaches 0.5 s.
    Frames(14);
    EXPECT_EQ(done, 0);
    EXPECT_NE(tr().position(), (Vec3{4, 5, 2}));
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tr().position(), (Vec3{4, 5, 2}));
    // The end value is written before the completion runs, so a callback can rely on the target
    // being in place.
    EXPECT_EQ(seenAtCompletion, (Vec3{4, 5, 2}));
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTiming, LongFrameFinishesAtTheEnd) {
    int done = 0;
    Tweens::Move(tr(), {2, 0, 0}, 0.5f).OnComplete([&] { ++done; });
    // A single step six times the tween's length must stop at the end value and still complete
    // just once.
    engine.Tick(3.0f);
    EXPECT_EQ(tr().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, DelayWaitsAndStartValuesAreTakenWhenItEnds) {
    auto t = Tweens::Move(tr(), {2, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(15);
    tr().SetPosition({1, 0, 0});  // moved by something else while the tween waits
    // 27 frames are 0.45 s, still inside the delay, so the tween must not have touched the
    // position yet.
    Frames(12);
    EXPECT_EQ(tr().position(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(t.IsActive());
    // Three frames finish the delay and 30 cover half the move: from 1 to 2 that is 1.5. A start
    // value taken at creation would give 1.0 instead.
    Frames(3 + 30);
    EXPECT_NEAR(tr().position().x, 1.5f, 1e-4f);
    Frames(30);
    EXPECT_EQ(tr().position().x, 2.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, LoopsRestartAndYoyo) {
    struct Case {
        int loops;
        LoopType type;
        float seconds;  // 0.5 s passes from x 0 to 1, linear
        float x;
        bool done;
    };
    // Divide the seconds by 0.5 to get the passes. Restart at 1.2 s is 2.4 passes, so x is 0.4.
    // Endless yoyo at 10.6 s is 21.2 passes; after 21 it is on its way back, so x is 1 - 0.2 =
    // 0.8. A finished yoyo rests at 0 after an even number of loops and at 1 after an odd number.
    const Case cases[] = {
        {3, LoopType::Restart, 0.75f, 0.5f, false},  {3, LoopType::Restart, 1.2f, 0.4f, false},
        {3, LoopType::Restart, 1.5f, 1.0f, true},    {2, LoopType::Yoyo, 0.25f, 0.5f, false},
        {2, LoopType::Yoyo, 0.6f, 0.8f, false},      {2, LoopType::Yoyo, 1.0f, 0.0f, true},
        {3, LoopType::Yoyo, 1.5f, 1.0f, true},       {-1, LoopType::Yoyo, 10.6f, 0.8f, false},
        {-1, LoopType::Restart, 10.1f, 0.2f, false},
    };
    for (const auto& c : cases) {
        // An engine for each case keeps tweens that are still running out of the next one.
        Engine e;
        Transform& t = e.CreateObject("o")->transform();
        int done = 0;
        auto ref =
            Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
        // Rounded, because 1.2f * 60 need not come out as exactly 72.
        int frames = static_cast<int>(c.seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) e.Tick(1 / 60.0f);
        SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << static_cast<int>(c.type) << ", " << c.seconds
                                        << " s");
        EXPECT_NEAR(t.position().x, c.x, 1e-3f);
        EXPECT_EQ(done, c.done ? 1 : 0);
        EXPECT_EQ(ref.IsActive(), !c.done);
    }
}

TEST_F(TweenTiming, TwoLoopYoyoShakeOfACropEndsWhereItStarted) {
    tr().SetLocalPosition({3, 2, 0});
    int done = 0;
    Tweens::Move(tr(), {3.1f, 2, 0}, 0.1f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++done;
    });
    Frames(6);
    EXPECT_NEAR(tr().position().x, 3.1f, 1e-4f);
    Frames(6);
    // Exact equality: the way back has to end on the stored start value, not on one rebuilt from
    // 3.1 by subtraction.
    EXPECT_EQ(tr().position(), (Vec3{3, 2, 0}));
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, EndlessPulseAndBobKeepGoing) {
    auto* arrow = engine.CreateObject("arrow", &tr());
    arrow->transform().SetLocalPosition({0, 1, 0});
    auto pulse = Tweens::Scale(tr(), 1.2f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    auto bob = Tweens::LocalMoveY(arrow->transform(), 1.6f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    float lowScale = 9, highScale = 0, lowY = 9, highY = 0;
    // Two minutes of frames would reveal drift that builds up over many loops. The final ten
    // seconds hold five full pulses and ten full bobs, so both extremes of each are seen.
    for (int i = 0; i < 60 * 120; ++i) {
        engine.Tick(kDt);
        if (i < 60 * 110) continue;  // look at the last ten seconds only
        // The lows begin above and the highs below the expected range, so the first sample
        // replaces them.
        lowScale = std::min(lowScale, tr().localScale().x);
        highScale = std::max(highScale, tr().localScale().x);
        lowY = std::min(lowY, arrow->transform().localPosition().y);
        highY = std::max(highY, arrow->transform().localPosition().y);
    }
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_TRUE(bob.IsActive());
    EXPECT_NEAR(lowScale, 1.0f, 0.01f);
    EXPECT_NEAR(highScale, 1.2f, 0.01f);
    EXPECT_NEAR(lowY, 1.0f, 0.01f);
    EXPECT_NEAR(highY, 1.6f, 0.01f);
    EXPECT_EQ(arrow->transform().localPosition().x, 0.0f);
}

TEST_F(TweenTiming, SpeedBasedDurationIsMeasuredWhenTheTweenStarts) {
    int done = 0;
    // 5 units at 2 units a second: 2.5 s.
    Tweens::Move(tr(), {3, 4, 0}, 2.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { ++done; });
    // One second of the 2.5 s is progress 0.4.
    Frames(60);
    EXPECT_NEAR(tr().position().x, 3 * 0.4f, 1e-3f);
    // 149 frames in all; the 150th reaches 2.5 s.
    Frames(89);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);

    // Moved nearer during the delay: the walk is shorter.
    tr().SetPosition({0, 0, 0});
    done = 0;
    Tweens::MoveX(tr(), 10, 5.0f).SetSpeedBased().SetDelay(0.5f).OnComplete([&] { ++done; });
    Frames(15);
    tr().SetPosition({5, 0, 0});
    // 15 frames finish the delay, then 5 units at 5 a second take 60 frames, of which 59 have run.
    // Measured from x 0 at creation, the walk would take 120.
    Frames(15 + 59);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tr().position().x, 10.0f);
}

TEST_F(TweenTiming, TimeScaleStretchesTweens) {
    int done = 0;
    Tweens::MoveX(tr(), 1, 0.5f).OnComplete([&] { ++done; });
    // At scale 0 no tween time passes, so the move stays at its start however many frames run.
    engine.SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(tr().position().x, 0.0f);
    engine.SetTimeScale(0.5f);
    // At half speed 0.5 s of tween time needs 60 frames, not 30.
    Frames(59);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);

    // 90 scaled frames sum to a hair under 1.95 s; that still ends on the 90th.
    engine.SetTimeScale(1.3f);
    Tweens::MoveX(tr(), 2, 1.95f).OnComplete([&] { ++done; });
    Frames(89);
    // The counter carries on from the first move, so 1 means that the second hasn't completed.
    EXPECT_EQ(done, 1);
    Frames(1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tr().position().x, 2.0f);
}

TEST_F(TweenTiming, KillStopsWhereItStandsOrCompletes) {
    int done = 0;
    auto walk = Tweens::MoveX(tr(), 1, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Frames(30);
    // Without an argument Kill leaves the target where it is, here halfway, and skips the
    // completion.
    walk.Kill();
    Frames(60);
    EXPECT_NEAR(tr().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(walk.IsActive());
    walk.Kill(true);  // already over: nothing happens
    EXPECT_EQ(done, 0);

    // Completing a tween still in its delay starts it first.
    tr().SetPosition({1, 7, 0});
    auto late = Tweens::MoveX(tr(), 2, 1.0f).SetRelative().SetDelay(1).OnComplete([&] { ++done; });
    // The offset needs a start value, which is taken at this point: 1 + 2 = 3. Only x is written,
    // so y stays 7.
    late.Kill(true);
    EXPECT_EQ(tr().position(), (Vec3{3, 7, 0}));
    EXPECT_EQ(done, 1);

    // Yoyo ends at the start, endless ones have no end to complete to.
    auto there = Tweens::MoveX(tr(), 5, 1.0f).SetLoops(2, LoopType::Yoyo);
    Frames(10);
    there.Kill(true);
    EXPECT_EQ(tr().position().x, 3.0f);
    auto forever = Tweens::MoveX(tr(), 4, 1.0f).SetLoops(-1).OnComplete([&] { ++done; });
    Frames(10);
    // The reference goes inactive but the completion doesn't run, so the count stays at 1.
    forever.Kill(true);
    EXPECT_FALSE(forever.IsActive());
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, StaleRefDoesNotReachTheTweenInItsSlot) {
    auto first = Tweens::MoveX(tr(), 1, 0.1f);
    // Ten frames outlast the 0.1 s tween, so its slot is free for the next one.
    Frames(10);
    EXPECT_FALSE(first.IsActive());
    auto second = Tweens::MoveX(tr(), 5, 1.0f);
    first.Kill();
    // Settings made through the old reference must go nowhere. If they reached the second tween,
    // it would loop for ever or run FAIL at its end.
    first.SetLoops(-1).OnComplete([] { FAIL(); });
    EXPECT_TRUE(second.IsActive());
    Frames(60);
    EXPECT_EQ(tr().position().x, 5.0f);
    TweenRef empty;
    // A default-constructed reference accepts the same chained calls and ignores them.
    empty.SetEase(Ease::Linear).Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTiming, KillTweensOfAnObjectTakesItsTransformTweensOnly) {
    auto* other = engine.CreateObject("other");
    int done = 0;
    Tweens::Move(tr(), {5, 0, 0}, 1).OnComplete([&] { ++done; });
    Tweens::Scale(tr(), 2, 1).OnComplete([&] { ++done; });
    auto kept = Tweens::Move(other->transform(), {5, 0, 0}, 1);
    Frames(10);
    // Takes both the move and the scale, leaving only the other object's tween in the count.
    Tweens::KillTweensOf(*obj);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Active(), 1u);
    Frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(other->transform().position().x, 5.0f);

    Tweens::Move(tr(), {9, 0, 0}, 1).OnComplete([&] { ++done; });
    // With true the tweens jump to their ends inside this call, so no frame is needed before the
    // checks. The count is 1 because the two killed earlier never completed.
    Tweens::KillTweensOf(tr(), true);
    EXPECT_EQ(tr().position().x, 9.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTiming, DestroyedTargetKillsWithoutCompletion) {
    int done = 0;
    Tweens::Jump(tr(), {4, 0, 0}, 2, 1, 1.0f).OnComplete([&] { ++done; });
    Frames(20);
    engine.Destroy(obj);
    // Long enough for the jump to have finished had it outlived its target.
    Frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Active(), 0u);

    struct Sprite : Component {
        Color color;
    };
    auto* holder = engine.CreateObject("holder");
    auto* sprite = holder->AddComponent<Sprite>();
    int writes = 0;
    // The lambdas hold a bare pointer to the sprite. Passing the sprite as the target as well ties
    // the tween to its life, so neither lambda is called once it is gone.
    Tweens::FadeAlpha([sprite] { return sprite->color; },
                      [sprite, &writes](Color c) {
                          ++writes;
                          sprite->color = c;
                      },
                      0, 1, sprite)
        .OnComplete([&] { ++done; });
    Frames(10);
    engine.DestroyImmediate(holder);
    // Counted after the destruction, so a single later write would show.
    int before = writes;
    Frames(60);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTiming, CompletionMayDestroyTargetStartTweensOrKillOthers) {
    auto* item = engine.CreateObject("item");
    auto* player = engine.CreateObject("player");
    player->transform().SetPosition({10, 0, 0});
    // The completions capture the handle by value and ask it for the object when they run. It
    // turns empty once the item is destroyed, which the test checks at the end.
    Handle<GameObject> itemH(item);
    int landed = 0;
    // Hop out, then from the completion parent under the player and jump into it; that landing
    // destroys the item while another tween on it still runs.
    Tweens::Jump(item->transform(), {2, 0, 0}, 3, 1, 0.4f).SetEase(Ease::OutSine).OnComplete([&, itemH] {
        GameObject* it = itemH.Get();
        it->transform().SetParent(&player->transform());
        // Lasts 5 s, so it is still running when the 0.5 s jump lands and destroys the item.
        Tweens::Scale(it->transform(), 0.5f, 5);
        Tweens::LocalJump(it->transform(), {0, 0, 0}, 3, 1, 0.5f).OnComplete([&, itemH] {
            ++landed;
            EXPECT_EQ(itemH->transform().position(), (Vec3{10, 0, 0}));
            engine.DestroyImmediate(itemH.Get());
        });
    });
    // 24 frames are 0.4 s, so the first hop lands in the last of them.
    Frames(24);
    // The jump made in the completion moves from the next frame on.
    EXPECT_EQ(item->transform().position(), (Vec3{2, 0, 0}));
    Frames(30);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(itemH);
    Frames(10);
    // The 5 s scale has gone together with its target.
    EXPECT_EQ(Active(), 0u);

    // A completion that kills a tween made after it, and one that kills its own target's tweens.
    int otherDone = 0;
    // Declared before the first tween so that its completion can capture it by reference; it is
    // filled in only after the second tween exists.
    TweenRef other;
    Tweens::MoveX(tr(), 1, 0.1f).OnComplete([&] {
        // The order matters: killed plainly first, the y move doesn't complete. KillTweensOf then
        // finishes only the scale, so the count is 1 and not 2.
        other.Kill();
        Tweens::KillTweensOf(*obj, true);
    });
    other = Tweens::MoveY(tr(), 1, 1).OnComplete([&] { ++otherDone; });
    Tweens::Scale(tr(), 3, 1).OnComplete([&] { ++otherDone; });
    Frames(6);
    EXPECT_EQ(otherDone, 1);  // the scale, completed by KillTweensOf
    EXPECT_EQ(tr().localScale().x, 3.0f);
    EXPECT_LT(tr().position().y, 1.0f);
}

TEST_F(TweenTiming, AKilledTweenLetsGoOfItsCompletionByTheEndOfTheNextStep) {
    // However the kill comes, what the completion holds is freed with the tween at the end of the
    // step: killed between frames, or during the step by tweens that come after it.
    enum class By { Ref, KillTweensOf, SetterOfALaterTween, CompletionOfALaterTween };
    for (By by : {By::Ref, By::KillTweensOf, By::SetterOfALaterTween, By::CompletionOfALaterTween}) {
        SCOPED_TRACE(static_cast<int>(by));
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        // Created before the tweens that kill it, so in the deciding step it has already been
        // visited when the kill comes.
        TweenRef victim = Tweens::MoveX(tr(), 100, 10).OnComplete([held] { ++*held; });
        // Leaves the completion as the sole owner, so the weak pointer expires exactly when the
        // completion is freed.
        held.reset();
        // The setter runs in each frame; this flag holds back its kill until the victim has been
        // seen active.
        bool armed = false;
        float value = 0;
        if (by == By::SetterOfALaterTween)
            Tweens::To([&] { return value; },
                       [&](float v) {
                           value = v;
                           if (armed) victim.Kill();
                       },
                       1, 10);
        // Completes in the third frame.
        if (by == By::CompletionOfALaterTween) Tweens::MoveY(tr(), 1, 2.5f * kDt).OnComplete([&] { victim.Kill(); });
        Frames(2);
        ASSERT_TRUE(victim.IsActive());
        if (by == By::Ref) victim.Kill();
        if (by == By::KillTweensOf) Tweens::KillTweensOf(*obj);
        armed = true;
        Frames(1);
        EXPECT_FALSE(victim.IsActive());
        EXPECT_TRUE(watch.expired());
        // The setter tween refers to locals of this loop pass, so it has to be gone before the
        // pass ends and the next begins.
        engine.GetSystem<TweenSystem>()->KillAll();
        Frames(1);
    }
}
