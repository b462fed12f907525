/*
 * Checks how a figure's state, facing and animation hang together. The state controller accepts or
 * refuses a state, the character turns states and directions into animations, and the animation
 * controller plays them on the skeleton and hands its events back as handlers and hooks. Each test
 * builds a figure through Make, acts on it, and lets simulated time run until the animation has
 * reached the moment of interest. The fixture's pointers follow the figure built last.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/character/CharacterGameController.h"
#include "game/character/CharacterStateController.h"
#include "game/character/SkeletalAnimationController.h"
#include "game/player/MoveController.h"
#include "tests/support/TestWorld.h"

using namespace game;
using testing_world::TestWorld;

namespace {

// A character that counts its hooks.
class Probe : public CharacterGameController {
  public:
    // Counters and not flags, so that a hook called twice is told apart from one called once.
    int diedEnds = 0, jumpEvents = 0, jumpEnds = 0;
    void EndAnimDie() override { ++diedEnds; }
    void EventAnimJump() override { ++jumpEvents; }
    void EndAnimJump() override { ++jumpEnds; }
};

class CharacterTest : public ::testing::Test {
  protected:
    TestWorld w;

    // A figure of the given skeleton on a child of a walking parent, as the boss is built.
    Probe& Make(const std::string& skeleton, bool withParent = true) {
        Probe* p = nullptr;
        {
            // The figure is put together inside the scope, skeleton path included, and the first
            // frame runs only after the scope has closed. The path must be set by then, since the
            // figure takes its animations from that skeleton.
            engine::Engine::BuildScope scope(w.engine);
            p = Build(skeleton, withParent);
        }
        w.RunFrames(1);
        return *p;
    }
    Probe* Build(const std::string& skeleton, bool withParent) {
        engine::GameObject* parent = withParent ? w.engine.CreateObject("Walker") : nullptr;
        engine::GameObject* o = w.engine.CreateObject("Figure", parent ? &parent->transform() : nullptr);
        auto* figure = o->AddComponent<engine::SkeletonAnimation>();
        figure->skeletonPath = skeleton;
        // Each build overwrites the fixture's two pointers, so after a second figure is made they
        // no longer refer to the first.
        anim = o->AddComponent<SkeletalAnimationController>();
        states = o->AddComponent<CharacterStateController>();
        return o->AddComponent<Probe>();
    }
    std::string Playing() { return anim->Skeleton()->CurrentAnimationName(0); }

    SkeletalAnimationController* anim = nullptr;
    CharacterStateController* states = nullptr;
};

}  // namespace

TEST_F(CharacterTest, TheStateTableRefusesUnknownStatesAndDieIsFinal) {
    Probe& c = Make("SkeletonBoss/Boss_Scarecrow");
    ASSERT_EQ(Playing(), "Idle");
    engine::TrackEntry* idle = anim->Skeleton()->GetCurrent(0);

    // Idle is where it starts: entering it again is no change and plays nothing.
    states->SetState(CharacterState::Idle);
    // Comparing the track entry and not the name shows that Idle was not started over; a restart
    // under the same name would give a new entry.
    EXPECT_EQ(anim->Skeleton()->GetCurrent(0), idle);
    EXPECT_EQ(states->currentCharacter, nullptr);

    states->SetState(CharacterState::Attack);
    // This skeleton's table has no Attack. The request is logged and dropped, and the state stays
    // Idle.
    EXPECT_TRUE(engine::Log::Contains("Don't Add State Attack"));
    EXPECT_EQ(states->CurrentState(), CharacterState::Idle);

    states->SetState(CharacterState::Move);
    EXPECT_EQ(states->CurrentState(), CharacterState::Move);
    EXPECT_EQ(states->currentCharacter, &c);

    states->SetState(CharacterState::Die);
    ASSERT_EQ(Playing(), "Die");
    // Die lets no other state in, whether or not the skeleton has it. The animation is not
    // restarted by the attempts either, so its end is reported a single time.
    for (CharacterState s : {CharacterState::Idle, CharacterState::Move, CharacterState::Jump}) {
        states->SetState(s);
        EXPECT_EQ(states->CurrentState(), CharacterState::Die);
        EXPECT_EQ(Playing(), "Die");
    }
    w.RunSeconds(1.5);
    EXPECT_EQ(c.diedEnds, 1);
}

TEST_F(CharacterTest, ADirectionPicksTheWalkAnimationAndTheFacing) {
    struct Case {
        const char* name;
        const char* skeleton;
        engine::Vec3 d;
        const char* anim;
        CharacterGameController::MoveState state;
        bool mirrored;
    };
    using MS = CharacterGameController::MoveState;
    // The larger of the two components picks the axis, and a tie goes to the upright walk: (0.5,
    // -0.5) walks down while (0.6, -0.5) faces right. The cow has no upright walk, so (0, 1) is
    // judged by its x alone, and an x of 0 falls to the left side.
    for (Case k : {
             Case{"as steep as wide walks down",
                  "SkeletonBoss/Boss_Scarecrow",
                  {0.5f, -0.5f, 0},
                  "Move down",
                  MS::Down,
                  false},
             Case{"wider than steep faces right",
                  "SkeletonBoss/Boss_Scarecrow",
                  {0.6f, -0.5f, 0},
                  "Move",
                  MS::Right,
                  false},
             Case{"straight up", "SkeletonBoss/Boss_Scarecrow", {0, 1, 0}, "Move up", MS::Up, false},
             Case{"to the left mirrors", "SkeletonBoss/Boss_Scarecrow", {-1, 0, 0}, "Move", MS::Left, true},
             Case{"no upright walk: up counts as sideways", "SkeletonAnimal/Cow", {0, 1, 0}, "Move", MS::Left, true},
         }) {
        SCOPED_TRACE(k.name);
        Probe& c = Make(k.skeleton);
        c.SetDirection(k.d);
        EXPECT_EQ(Playing(), k.anim);
        EXPECT_EQ(c.moveState, k.state);
        EXPECT_EQ(c.direction, k.d);
        // Facing left shows in two places, a turn of 180 degrees about y on the transform and the
        // skeleton's own flip, and they must agree.
        EXPECT_EQ(c.transform().localEulerAngles().y, k.mirrored ? 180.0f : 0.0f);
        EXPECT_EQ(anim->Skeleton()->flipX(), k.mirrored);
        // The figure hangs under a parent, so destroying the parent takes both away before the
        // next case builds its own.
        w.engine.DestroyImmediate(c.transform().parent() ? &c.transform().parent()->gameObject() : &c.gameObject());
    }
}

TEST_F(CharacterTest, TurningBackAndStoppingKeepWhatTheyShould) {
    Probe& c = Make("SkeletonBoss/Boss_Scarecrow");
    c.SetDirection({-1, 0, 0});
    c.SetDirection({1, 0, 0});
    EXPECT_FALSE(anim->Skeleton()->flipX());
    EXPECT_EQ(c.transform().localEulerAngles().y, 0);
    // Walking up keeps the side it faced.
    c.SetDirection({-1, 0, 0});
    // An upright walk leaves the mirroring as it was, so the figure is still flipped from the step
    // to the left.
    c.SetDirection({0, -1, 0});
    EXPECT_EQ(Playing(), "Move down");
    EXPECT_TRUE(anim->Skeleton()->flipX());
    // Standing still changes nothing but the state it reports.
    engine::TrackEntry* walk = anim->Skeleton()->GetCurrent(0);
    // A zero direction reports None but keeps the same track entry, so the walk goes on playing.
    c.SetDirection({0, 0, 0});
    EXPECT_EQ(c.moveState, CharacterGameController::MoveState::None);
    EXPECT_EQ(anim->Skeleton()->GetCurrent(0), walk);
}

TEST_F(CharacterTest, HandlersRunOnceAtTheirFirstMoment) {
    Make("SkeletonBoss/Boss_Scarecrow");
    int ends = 0, starts = 0, waters = 0;
    // A looping walk of 0.6 s: the end of its first loop is the first completion.
    anim->Play("Move", 0, true);
    anim->SetEndEvent([&] { ++ends; });
    anim->SetStartEvent([&] { ++starts; });
    // Two seconds hold three full loops of 0.6 s, yet the end handler runs once, because a handler
    // is dropped after its first call. The start handler is set after Play and still gets its
    // call.
    w.RunSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 1);

    engine::Log::Clear();
    anim->Play("Jump", 0, false);
    w.RunSeconds(1.2);
    // No handler waits for it: only the line.
    EXPECT_TRUE(engine::Log::Contains("StateEventEffect_Water"));
    anim->SetEvent("Effect_Water", [&] { ++waters; });
    anim->Play("Jump", 0, false);
    w.RunSeconds(1.2);
    // The second jump raises the water event again, but the handler was used up by the first one,
    // so the count stays at 1.
    anim->Play("Jump", 0, false);
    w.RunSeconds(1.2);
    EXPECT_EQ(waters, 1);
}

TEST_F(CharacterTest, APlayWithATimeLimitSpeedsUpUntilItsCompletion) {
    Make("SkeletonBoss/Boss_Scarecrow");
    engine::SkeletonAnimation* s = anim->Skeleton();
    // In this overload the second argument is the time limit and the third the track; in the
    // shorter one the second is the track. A jump of 1 s in 0.5 s needs a time scale of 2, which
    // goes back to 1 on completion, before the 0.55 s are over.
    anim->Play("Jump", 0.5f, 0, false);  // 1 s long
    EXPECT_FLOAT_EQ(s->timeScale, 2);
    EXPECT_EQ(Playing(), "Jump");
    w.RunSeconds(0.55);
    EXPECT_FLOAT_EQ(s->timeScale, 1);

    // The limit only ever speeds an animation up: a generous 5 s leaves the scale at 1 and does
    // not stretch it.
    anim->Play("Idle", 5, 0, true);  // already short enough
    EXPECT_FLOAT_EQ(s->timeScale, 1);
    engine::TrackEntry* idle = s->GetCurrent(0);
    // The skeleton has no such animation, so the request leaves the current track alone.
    anim->Play("Fly", 0.5f, 0, false);
    EXPECT_EQ(s->GetCurrent(0), idle);
    anim->Pause();
    EXPECT_FLOAT_EQ(s->timeScale, 0);
    anim->Resume();
    EXPECT_FLOAT_EQ(s->timeScale, 1);
}

TEST_F(CharacterTest, JumpAndDieCallTheOverridingHooks) {
    Probe& c = Make("SkeletonBoss/Boss_Scarecrow");
    states->SetState(CharacterState::Jump);
    EXPECT_EQ(Playing(), "Jump");
    // Longer than the 1 s jump, so both the event within it and its end have come.
    w.RunSeconds(1.2);
    EXPECT_EQ(c.jumpEvents, 1);
    EXPECT_EQ(c.jumpEnds, 1);
    EXPECT_EQ(c.diedEnds, 0);
}

TEST_F(CharacterTest, ReEnablingStartsTheFigureAfreshWithOneSetOfListeners) {
    Make("SkeletonBoss/Boss_Scarecrow");
    anim->Play("Move", 0, true);
    // If enabling added listeners without the old ones being removed, the two rounds would leave
    // several sets, and the single water event below would be logged more than once.
    for (int i = 0; i < 2; ++i) {
        anim->gameObject().SetActive(false);
        anim->gameObject().SetActive(true);
    }
    EXPECT_EQ(Playing(), "Idle");
    engine::Log::Clear();
    anim->Play("Jump", 0, false);
    int ends = 0;
    anim->SetEndEvent([&] { ++ends; });
    anim->SetEndEvent([&] { ends += 10; });  // replaces the first
    w.RunSeconds(1.2);
    int lines = 0;
    for (const auto& l : engine::Log::Lines()) lines += l == "StateEventEffect_Water";
    EXPECT_EQ(lines, 1);
    // Only the handler set last runs: 11 would mean that both did, 1 that the first was kept.
    EXPECT_EQ(ends, 10);
}

TEST_F(CharacterTest, TheMoverIsAddedToTheParentOrElseToTheCharacter) {
    Probe& withParent = Make("SkeletonBoss/Boss_Scarecrow");
    // The first call adds the mover and later calls return the same one. It goes on the parent
    // when there is one, so that the whole walker moves and not just the figure under it.
    MoveController* m = withParent.MoveController();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(&m->gameObject(), &withParent.transform().parent()->gameObject());
    EXPECT_EQ(withParent.MoveController(), m);

    Probe& alone = Make("SkeletonBoss/Boss_Scarecrow", false);
    EXPECT_EQ(&alone.MoveController()->gameObject(), &alone.gameObject());
}
