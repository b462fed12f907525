/*
 * Checks the looping music player against both a mixing and a silent device. A test loads a track,
 * plays it and moves time with Advance, then compares the state and position with the expected
 * ones. The mixer's own stream is looked at just when a device is open.
 */
#include <gtest/gtest.h>

#include "engine/audio/MusicPlayer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

class MusicPlayerTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { device = GetParam() ? audio_test::HeadlessDevice() : audio_test::SilentDevice(); }
    bool Mixing() const { return !device->IsSilent(); }

    std::unique_ptr<engine::AudioDevice> device;
};

TEST_P(MusicPlayerTest, LoopsUntilStoppedAndTracksItsPosition) {
    engine::MusicPlayer music(*device);
    ASSERT_TRUE(music.Load("music_farm"));
    EXPECT_EQ(music.Name(), "music_farm");
    EXPECT_NEAR(music.Length(), 32.0, 0.003);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    if (Mixing()) {
        EXPECT_TRUE(Mix_PlayingMusic());
    }
    // Three whole loops plus 1.5 s: for a track of 32 s that is 97.5 s, which wraps to a position
    // of 1.5.
    device->Advance(music.Length() * 3 + 1.5);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Position(), 1.5, 1e-6);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(music.Position(), 0);
    if (Mixing()) {
        EXPECT_FALSE(Mix_PlayingMusic());
    }
}

TEST_P(MusicPlayerTest, MuteSilencesWithoutStopping) {
    engine::MusicPlayer music(*device);
    ASSERT_TRUE(music.Load("music_farm"));
    music.SetVolume(0.5f);
    // Muted before Play, so the stream must start silent; the volume of 0.5 is remembered and
    // comes back as half of MIX_MAX_VOLUME.
    music.SetMute(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    if (Mixing()) {
        EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    }
    device->Advance(2.0);
    music.SetMute(false);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Position(), 2.0, 1e-6) << "unmuting does not restart the track";
    if (Mixing()) {
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    }
}

TEST_P(MusicPlayerTest, MissingTrackFailsClearlyAndPlaysNothing) {
    engine::MusicPlayer music(*device);
    engine::Log::Clear();
    EXPECT_FALSE(music.Load("no_such_music"));
    EXPECT_TRUE(engine::Log::Contains("music 'no_such_music' not found"));
    EXPECT_FALSE(music.HasTrack());
    // After a failed Load there is no track, and Play must do nothing rather than start an empty
    // one.
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Drivers, MusicPlayerTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Dummy" : "NoDevice"; });

}  // namespace
