/*
 * Plays one clip through an engine whose time scale is a quarter, and checks that it ends after
 * its real length.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

using namespace engine;

TEST(AudioPlayer, PlaysForTheClipsLengthInRealTimeWhateverTheTimeScale) {
    Engine e;
    AudioDeviceOptions o;
    o.headless = true;
    e.AddSystem<AudioSystem>(o);
    auto* p = e.CreateObject("Audio: addItem")->AddComponent<AudioPlayer>();
    ASSERT_TRUE(p->SetClip("addItem"));
    double length = p->clip()->Length();
    ASSERT_GT(length, 0.01);
    e.SetTimeScale(0.25f);
    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    int frames = 0;
    // Scaled time would take four times as many frames; the cap ends the loop if playback never
    // stops.
    while (p->IsPlaying() && frames < 1000) {
        e.Tick(1 / 60.f);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, length, 1 / 30.0);
    EXPECT_FALSE(p->SetClip("no such clip"));
}
