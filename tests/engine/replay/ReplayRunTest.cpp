/*
 * Records a short run on one engine, then plays the log back on a fresh one whose live input,
 * screen, clock and adverts differ, and checks that the recorded values win. Recorder and player
 * are used alike: installed on the engine before the input system, then handed to the clock and to
 * the advert tap. During playback BeforeTick supplies the step for each Tick, and what the code
 * asks between two ticks belongs to the tick just run. The second test asks for more than was
 * recorded and expects a failure that names the frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/io/FakeClock.h"
#include "engine/replay/ReplayAdverts.h"
#include "engine/replay/ReplayClock.h"
#include "engine/replay/ReplayPlayer.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/services/ScriptedAdvertService.h"
#include "engine/ui/InputSystem.h"

namespace {
using engine::AdCall;
using engine::AdFormat;
// Only the recording uses this length; playback takes its steps from BeforeTick.
constexpr float kStep = 1.0f / 60;

// Hears the window's focus.
class FocusProbe : public engine::Component {
  public:
    void OnApplicationFocus(bool focused) override { heard.push_back(focused); }
    std::vector<bool> heard;
};

// An engine as a run has it: the recorder or player first, then input, a clock and adverts.
struct Rig {
    // The engine is declared first because the input system is installed on it and the pointer
    // kept here refers to that one.
    engine::Engine engine{1};
    engine::InputSystem* input = nullptr;
    std::shared_ptr<engine::ScriptedAdvertService> adverts = std::make_shared<engine::ScriptedAdvertService>();
    std::unique_ptr<engine::ReplayAdverts> tap;
    std::vector<AdCall> heard;

    void Listen() {
        // The callback captures this Rig, so the Rig must stay where it is while the service can
        // still call it.
        engine::AdvertListener l;
        l.loaded = [this](const engine::AdInfo& i) {
            heard.push_back({AdCall::Kind::Loaded, AdFormat::Rewarded, i, {}, {}});
        };
        adverts->AddListener(AdFormat::Rewarded, l);
        // Loads now wait for ResolveLoads, which lets a test choose the moment at which the loaded
        // callback may come.
        adverts->resolveLoadsAtOnce = false;
    }
};

// Three ticks: a key pressed in the first, then the window losing focus and growing; the clock read
// and the adverts asked in the second, a rewarded advert loaded in the third.
engine::ReplayLog Recorded() {
    Rig r;
    // Must come before the input system is installed, the same order the player follows below.
    auto* recorder = engine::ReplayRecorder::Install(r.engine, {}, nullptr);
    r.input = engine::InputSystem::Install(r.engine);
    auto clock = std::make_shared<engine::FakeClock>(1781524800);
    engine::ReplayClock timed(clock, recorder);
    r.tap = std::make_unique<engine::ReplayAdverts>(recorder);
    r.adverts->SetTap(r.tap.get());
    r.Listen();
    // Injected before the first tick, so the press belongs to tick 1. The focus loss and the new
    // screen size come after that tick and therefore show up in tick 2.
    r.input->InjectKey(engine::Key::Space, true);
    r.engine.Tick(kStep);
    r.engine.SendApplicationFocus(false);
    r.engine.screen() = {720, 1280};
    r.adverts->SetReady(AdFormat::Rewarded, true);
    r.engine.Tick(kStep);
    // This question and the clock reading below are part of the recording: the replay can answer
    // them only because they were asked here. They use EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(r.adverts->IsRewardedReady("unit"));
    EXPECT_EQ(timed.Now().unixSeconds, 1781524800);
    r.adverts->LoadRewarded("recorded unit");
    r.adverts->ResolveLoads();
    r.engine.Tick(kStep);
    return recorder->Log();
}

}  // namespace

TEST(ReplayRun, ThePlayerGivesTheRecordedInputClockAndAdvertsInPlaceOfTheLiveOnes) {
    const engine::ReplayLog log = Recorded();
    // Playback below calls BeforeTick exactly three times, so a log of another length would make
    // the later checks meaningless.
    ASSERT_EQ(log.ticks, 3);
    Rig r;
    auto* player = engine::ReplayPlayer::Install(r.engine, log, nullptr);
    r.input = engine::InputSystem::Install(r.engine);
    // There is no clock underneath, so a time can only come from the log.
    engine::ReplayClock timed(player, false);
    r.tap = std::make_unique<engine::ReplayAdverts>(player);
    r.adverts->SetTap(r.tap.get());
    r.Listen();
    auto* probe = r.engine.CreateObject("Probe")->AddComponent<FocusProbe>();
    // Live input goes nowhere during a replay.
    r.input->InjectKey(engine::Key::Enter, true);
    r.engine.Tick(player->BeforeTick());
    // Space was pressed only in the recording and Enter only here, so the two checks together show
    // that live keys are replaced and not merged.
    EXPECT_TRUE(r.input->GetKeyDown(engine::Key::Space));
    EXPECT_FALSE(r.input->GetKeyDown(engine::Key::Enter));
    EXPECT_TRUE(probe->heard.empty());
    // A deliberately different size: 720 x 1280 after the next tick can only have come from the
    // recording.
    r.engine.screen() = {300, 300};
    r.engine.Tick(player->BeforeTick());
    EXPECT_EQ(probe->heard, std::vector<bool>{false});
    EXPECT_EQ(r.engine.screen().width, 720);
    EXPECT_EQ(r.engine.screen().height, 1280);
    // Nothing is ready here and no clock runs: the answers are the recording's.
    EXPECT_TRUE(r.adverts->IsRewardedReady("unit"));
    EXPECT_EQ(timed.Now().unixSeconds, 1781524800);
    r.adverts->LoadRewarded("live unit");
    r.adverts->ResolveLoads();
    // Exactly one loaded callback arrives, before the third tick, and it carries the recorded unit
    // although the call above named another. A second entry would mean that the live service had
    // been heard too.
    ASSERT_EQ(r.heard.size(), 1u);
    EXPECT_EQ(r.heard[0].info.adUnitId, "recorded unit");
    r.engine.Tick(player->BeforeTick());
    EXPECT_TRUE(player->Done());
    // CheckEnd may still find a mismatch, so failed() is read only after it.
    player->CheckEnd();
    EXPECT_FALSE(player->failed()) << player->failure();
}

TEST(ReplayRun, WhatTheRecordingLacksFailsTheReplayAtItsFrame) {
    const engine::ReplayLog log = Recorded();
    struct Case {
        const char* name;
        std::function<void(Rig&, engine::ReplayClock&)> inSecondTick;
        const char* says;
    };
    // The log holds one clock reading for frame 2, so the first Now() is served and the second
    // finds nothing. The other case scripts a failing interstitial show, an answer the recording
    // does not contain.
    const Case cases[] = {
        {"a second clock reading", [](Rig&, engine::ReplayClock& c) { c.Now(), c.Now(); }, "read the clock at frame 2"},
        {"another advert call",
         [](Rig& r, engine::ReplayClock&) {
             r.adverts->ScriptShows({engine::ScriptedAdvertService::ShowOutcome::DisplayFailed});
             r.adverts->SetReady(AdFormat::Interstitial, true);
             r.adverts->ShowInterstitial("unit", "here");
         },
         "advert service answered at frame 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine and player for each case, so that the failure of one cannot be mistaken
        // for that of the next.
        Rig r;
        auto* player = engine::ReplayPlayer::Install(r.engine, log, nullptr);
        r.input = engine::InputSystem::Install(r.engine);
        engine::ReplayClock timed(player, false);
        r.tap = std::make_unique<engine::ReplayAdverts>(player);
        r.adverts->SetTap(r.tap.get());
        r.engine.Tick(player->BeforeTick());
        r.engine.Tick(player->BeforeTick());
        // Runs after the second tick and before a third, which is why the failure is expected at
        // frame 2.
        c.inSecondTick(r, timed);
        EXPECT_TRUE(player->failed());
        EXPECT_EQ(player->failedTick(), 2);
        EXPECT_NE(player->failure().find(c.says), std::string::npos) << player->failure();
    }
}
