/*
 * Checks which callbacks an animation state sends, in what order and how often, and how its tracks
 * shape a skeleton. The fixture loads the shared rig and has the state's listeners write into one
 * log, which the tests compare as a whole or count line by line. Time moves only through Update,
 * so each expected log follows from the rig's key times and the steps taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonFigure.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimFixture.h"

using engine::AnimationState;
using engine::EventKey;
using engine::TrackEntry;

namespace {

// Records every callback of the state as "start:Beat", "event:mid", "complete:Beat".
class AnimationStateTest : public ::testing::Test {
  protected:
    // The rig has to be written before it is loaded. The listeners go in before a test sets its
    // first animation, so the log misses nothing.
    void SetUp() override {
        assets.Write("Rig", anim_test::kTestRig);
        data = assets.Load("Rig");
        state.SetData(data);
        state.AddStartListener([this](TrackEntry& e) { log.push_back("start:" + e.Name()); });
        state.AddCompleteListener([this](TrackEntry& e) { log.push_back("complete:" + e.Name()); });
        state.AddEventListener([this](TrackEntry&, const EventKey& ev) { log.push_back("event:" + ev.name); });
    }
    // Rounds to the nearest number of steps: 3.5 seconds at 1/60 make 210, even if the division
    // comes out slightly below.
    void Run(float seconds, float step = 1 / 60.0f) {
        for (int i = 0, n = static_cast<int>(seconds / step + 0.5f); i < n; ++i) state.Update(step);
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

    anim_test::TempAssets assets;
    std::shared_ptr<const engine::SkeletonData> data;
    AnimationState state;
    std::vector<std::string> log;
};

TEST_F(AnimationStateTest, LoopingCompletesAtEveryLoopEndAndOnceWithoutLoop) {
    state.SetAnimation(0, "Swing", true);
    Run(3.5f);
    // Swing lasts one second, so 3.5 seconds pass three loop ends, while the start is reported for
    // the first pass only.
    EXPECT_EQ(Count("complete:Swing"), 3);
    EXPECT_EQ(Count("start:Swing"), 1);

    log.clear();
    state.SetAnimation(0, "Swing", false);
    Run(3.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Swing", "complete:Swing"}));
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 1);  // holds the last frame
    EXPECT_EQ(state.GetCurrent(0)->Name(), "Swing");
}

TEST_F(AnimationStateTest, LongRunCountsEveryLoopOnceDespiteRounding) {
    TrackEntry* e = state.SetAnimation(0, "Short", true);
    Run(70.0f);
    // Adding up 4200 small steps drifts, so the 100th end of a 0.7 second loop may fall just
    // inside or outside the run. The expected count is therefore taken from the entry's own time.
    const int loops = static_cast<int>(e->TrackTime() / 0.7f);
    EXPECT_NEAR(loops, 100, 1);
    EXPECT_EQ(Count("complete:Short"), loops);
    // One event for each finished pass, and one more if the current pass is already beyond 0.35.
    EXPECT_EQ(Count("event:half"), loops + (e->AnimationTime() >= 0.35f ? 1 : 0));
}

TEST_F(AnimationStateTest, OneLargeStepReportsEveryPassInOrder) {
    state.SetAnimation(0, "Beat", true);
    // 2.25 seconds hold two whole passes of Beat and a quarter of a third, which has reached its
    // event at 0 but not the one at 0.5.
    state.Update(2.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Beat", "event:zero", "event:mid", "event:end", "complete:Beat",
                                             "event:zero", "event:mid", "event:end", "complete:Beat", "event:zero"}));
}

TEST_F(AnimationStateTest, EventsFireOncePerPassWithTimeZeroAtTheStart) {
    state.SetAnimation(0, "Beat", false);
    // A step of no length still reports the start and the event at time 0, so the first update
    // counts its own starting point.
    state.Update(0);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Beat", "event:zero"}));
    Run(0.5f);
    Run(2.0f);
    // The event at the very end comes before the completion at the same time.
    EXPECT_EQ(log, (std::vector<std::string>{"start:Beat", "event:zero", "event:mid", "event:end", "complete:Beat"}));
}

TEST_F(AnimationStateTest, EntryTimeScaleSpeedsUpCompletion) {
    TrackEntry* e = state.SetAnimation(0, "Swing", false);
    e->timeScale = 2;
    // At double speed 0.4 seconds play 0.8 of Swing, short of its end at 1; the next 0.15 bring it
    // to 1.1.
    Run(0.4f);
    EXPECT_EQ(Count("complete:Swing"), 0);
    Run(0.15f);
    EXPECT_EQ(Count("complete:Swing"), 1);

    log.clear();
    state.SetAnimation(0, "Swing", false)->timeScale = 0;
    Run(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Swing"}));  // paused at its start
}

TEST_F(AnimationStateTest, SettingTheSameAnimationAgainRestartsIt) {
    state.SetAnimation(0, "Beat", true);
    Run(0.7f);
    // Clearing before the second call means a completion sent for the pass cut short would show up
    // in the log.
    log.clear();
    TrackEntry* again = state.SetAnimation(0, "Beat", true);
    EXPECT_FLOAT_EQ(again->TrackTime(), 0);
    state.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Beat", "event:zero"}));
}

TEST_F(AnimationStateTest, EntryCallbacksRunBeforeStateListeners) {
    TrackEntry* e = state.SetAnimation(0, "Beat", false);
    // These are set after SetAnimation and still hear the start, because it is reported by the
    // next update and not by the call itself.
    e->onStart = [this](TrackEntry&) { log.push_back("entry-start"); };
    e->onEvent = [this](TrackEntry&, const EventKey& ev) { log.push_back("entry-event:" + ev.name); };
    e->onComplete = [this](TrackEntry&) { log.push_back("entry-complete"); };
    Run(1.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"entry-start", "start:Beat", "entry-event:zero", "event:zero",
                                             "entry-event:mid", "event:mid", "entry-event:end", "event:end",
                                             "entry-complete", "complete:Beat"}));
}

TEST_F(AnimationStateTest, ReplacingTheAnimationInsideACallbackIsSafe) {
    // What a character does at the end of a jump: go back to idle from the completion handler.
    state.AddCompleteListener([this](TrackEntry& e) {
        // The new animation takes the track at the end of the first pass, and the remaining 1.5
        // seconds of the step are not played on it: its start appears only with the next update.
        if (e.Name() == "Beat") state.SetAnimation(0, "Swing", true);
    });
    state.SetAnimation(0, "Beat", true);
    state.Update(2.5f);  // the second loop of Beat never happens: Swing replaced it
    EXPECT_EQ(log, (std::vector<std::string>{"start:Beat", "event:zero", "event:mid", "event:end", "complete:Beat"}));
    EXPECT_EQ(state.GetCurrent(0)->Name(), "Swing");
    state.Update(0.1f);
    EXPECT_EQ(log.back(), "start:Swing");
}

TEST_F(AnimationStateTest, RemovedListenerHearsNothing) {
    int heard = 0;
    int id = state.AddCompleteListener([&](TrackEntry&) { ++heard; });
    state.SetAnimation(0, "Swing", true);
    Run(1.1f);
    state.RemoveListener(id);
    Run(1.0f);
    // Swing ends at 1 and 2 seconds. The removed listener hears the first end only, while the
    // fixture's own listener, still in place, counts both.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Count("complete:Swing"), 2);
}

TEST_F(AnimationStateTest, UnknownAnimationLeavesTheTrackAlone) {
    engine::Log::SetEcho(false);
    // The log is shared beyond this test, so it is emptied first; otherwise an older line with
    // "Fly" could satisfy the check.
    engine::Log::Clear();
    state.SetAnimation(0, "Swing", true);
    EXPECT_EQ(state.SetAnimation(0, "Fly", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "Swing");
    EXPECT_TRUE(engine::Log::Contains("Fly"));
    EXPECT_EQ(state.GetCurrent(3), nullptr);
}

TEST_F(AnimationStateTest, HigherTrackOverridesWhatItKeys) {
    engine::Skeleton sk(data);
    state.SetAnimation(0, "Swing", true);
    state.SetAnimation(1, "Wear", true);
    // At 0.5 Swing's rotation key gives the arm 90 degrees, and Wear shows the cap, which it keys
    // from 0.25 to 0.75 and which the setup pose leaves empty.
    state.Update(0.5f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("arm")->rotation, 90, 1e-3f);
    EXPECT_TRUE(sk.FindSlot("cap")->attachment.has_value());
    state.ClearTrack(1);
    state.Apply(sk);
    EXPECT_FALSE(sk.FindSlot("cap")->attachment.has_value());  // back to the setup pose
}

TEST_F(AnimationStateTest, ReinitialisedFigureKeepsItsStateListeners) {
    assets.Write("Other", R"({"extends": "Rig", "skin": "blue"})");
    engine::SkeletonFigure figure(data);
    std::vector<std::string> seen;
    figure.State().AddCompleteListener([&](TrackEntry& e) { seen.push_back(e.Name()); });
    figure.State().SetAnimation(0, "Swing", true);
    figure.Update(0.5f);
    // Half of Swing has played. Initialize empties the track, so Swing never completes and Beat is
    // the only name the kept listener sees.
    figure.Initialize(assets.Load("Other"));
    EXPECT_EQ(figure.State().GetCurrent(0), nullptr);
    EXPECT_EQ(figure.GetSkeleton()->SkinName(), "blue");
    figure.State().SetAnimation(0, "Beat", false);
    figure.Update(1.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"Beat"}));
    // Only the arm is drawn: the cap's slot has no attachment in the setup pose and Beat does not
    // key it.
    ASSERT_EQ(figure.DrawItems().size(), 1u);
    EXPECT_EQ(figure.DrawItems()[0].image, "art/test/arm_blue.svg");
}

}  // namespace

TEST_F(AnimationStateTest, StepsLandingOnAKeyReportItAndLoopingSwitchedMidPlayCounts) {
    TrackEntry* e = state.SetAnimation(0, "Beat", false);
    auto steps = [&](int n) {
        std::vector<std::vector<std::string>> perStep;
        for (int i = 0; i < n; ++i) {
            log.clear();
            // A quarter second is exact in binary, so the steps land precisely on the keys at 0.5
            // and 1 with no rounding.
            state.Update(0.25f);
            perStep.push_back(log);
        }
        return perStep;
    };
    using Lines = std::vector<std::vector<std::string>>;
    EXPECT_EQ(steps(6),
              (Lines{{"start:Beat", "event:zero"}, {"event:mid"}, {}, {"event:end", "complete:Beat"}, {}, {}}));
    // Finished at 1.5 s; looping from here on reports the rest of the pass it is in, and on.
    e->loop = true;
    // Track time ran on after the end, so looping resumes at 1.5, the middle of a pass. The event
    // there is not repeated; the next reports come at 2.0, with the event at 0 of the following
    // pass, then at 2.5 and 3.0.
    EXPECT_EQ(steps(6), (Lines{{},
                               {"event:end", "complete:Beat", "event:zero"},
                               {},
                               {"event:mid"},
                               {},
                               {"event:end", "complete:Beat", "event:zero"}}));
    e->loop = false;  // past its end again: nothing more
    EXPECT_EQ(steps(4), (Lines{{}, {}, {}, {}}));
}
