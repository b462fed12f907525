/*
 * Checks when a source counts as playing and what the mixer does meanwhile. Each case runs twice,
 * once with the dummy driver and once without a device, and must give the same answers from
 * IsPlaying. Time moves by explicit calls to Advance on the device, so no test waits for real
 * sound. Channel counts and volumes are read from SDL_mixer behind Mixing(), because without a
 * device there is no mixer to ask.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicPlayer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioDevice;
using engine::AudioSource;

// Runs each case with the dummy driver (the mixer really plays) and with no device at all.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
  protected:
    // The sources are locals of the test bodies, so they are gone before the fixture releases the
    // device they were built on.
    void SetUp() override { device = GetParam() ? audio_test::HeadlessDevice() : audio_test::SilentDevice(); }
    bool Mixing() const { return !device->IsSilent(); }

    std::unique_ptr<AudioDevice> device;
};

TEST_P(AudioSourceTest, PlayLastsExactlyTheClipLength) {
    AudioSource source(*device);
    source.clip = device->Clip("upgrade");
    ASSERT_NE(source.clip, nullptr);
    double length = source.clip->Length();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelsPlaying(source.clip->Chunk()), 1);
    }
    // The two steps bracket the end: 0.01 s before it the source still plays, 0.01 s after it has
    // stopped.
    device->Advance(length - 0.01);
    EXPECT_TRUE(source.IsPlaying());
    device->Advance(0.02);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, PlayAgainRestartsTheClip) {
    AudioSource source(*device);
    source.clip = device->Clip("evolve");
    double length = source.clip->Length();
    source.Play();
    device->Advance(length * 0.5);
    source.Play();
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelsPlaying(source.clip->Chunk()), 1) << "the first play is cut off";
    }
    // Now 1.1 lengths after the first Play but 0.6 after the second, so the source plays on only
    // if the restart counts. The last step reaches 1.1 lengths after the restart.
    device->Advance(length * 0.6);
    EXPECT_TRUE(source.IsPlaying()) << "the restart runs a whole clip from the second Play";
    device->Advance(length * 0.5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    AudioSource source(*device);
    const AudioClip* coin = device->Clip("evolve");
    double length = coin->Length();
    source.PlayOneShot(coin);
    device->Advance(length * 0.5);
    source.PlayOneShot(coin);
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelsPlaying(coin->Chunk()), 2);
    }
    // The first one-shot ended at 1.0 lengths and the second runs until 1.5, so at 1.1 one of them
    // still sounds and at 1.6 neither does.
    device->Advance(length * 0.6);
    EXPECT_TRUE(source.IsPlaying()) << "the second one-shot is still sounding";
    device->Advance(length * 0.5);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, OneShotDoesNotCutTheClipNorPlayCutTheOneShots) {
    AudioSource source(*device);
    source.clip = device->Clip("evolve");
    const AudioClip* shot = device->Clip("coin_burst");
    source.Play();
    source.PlayOneShot(shot);
    // The second Play replaces the first play of the clip, which keeps its channel count at one,
    // and leaves the one-shot on its own channel.
    source.Play();
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelsPlaying(source.clip->Chunk()), 1);
        EXPECT_EQ(audio_test::ChannelsPlaying(shot->Chunk()), 1);
    }
}

TEST_P(AudioSourceTest, StopEndsEverything) {
    AudioSource source(*device);
    source.clip = device->Clip("evolve");
    source.loop = true;
    source.Play();
    source.PlayOneShot(device->Clip("upgrade"));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    if (Mixing()) {
        // With -1 SDL_mixer counts the playing channels, so this covers the looping clip and the
        // one-shot together.
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
}

TEST_P(AudioSourceTest, LoopPlaysUntilStopped) {
    AudioSource source(*device);
    source.clip = device->Clip("addItem");
    source.loop = true;
    source.Play();
    // About 1.67 s in frame-sized steps, well past the end of this short effect, so it must have
    // wrapped at least once.
    for (int i = 0; i < 100; ++i) device->Advance(1.0 / 60);
    source.Update();
    EXPECT_TRUE(source.IsPlaying());
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelsPlaying(source.clip->Chunk()), 1);
    }
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, MutedSoundPlaysOnUnheard) {
    AudioSource source(*device);
    source.clip = device->Clip("evolve");
    source.volume = 0.5f;
    source.SetMute(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelVolume(source.clip->Chunk()), 0);
    }
    // SetMute reaches the mixer at once, with no Update in between. Unmuting brings back the
    // source's volume of 0.5, half of MIX_MAX_VOLUME, rather than full volume.
    source.SetMute(false);
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelVolume(source.clip->Chunk()), MIX_MAX_VOLUME / 2);
    }
    // Changing the field takes effect at the next Update.
    source.mute = true;
    source.Update();
    if (Mixing()) {
        EXPECT_EQ(audio_test::ChannelVolume(source.clip->Chunk()), 0);
    }
    // The clip ran on while muted and is over after its usual length.
    device->Advance(source.clip->Length() + 0.01);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, NothingToPlayIsHarmless) {
    AudioSource source(*device);
    // The clip is still null here, and after the failed lookup below it is null again; neither may
    // start anything.
    source.Play();
    source.PlayOneShot(nullptr);
    source.clip = device->Clip("no_such_clip");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
}

TEST_P(AudioSourceTest, ZeroLengthClipIsOverAtOnce) {
    // Declared before the source, so the clip outlives the source that points to it.
    AudioClip empty("empty", 0.0, nullptr);
    AudioSource source(*device);
    source.clip = &empty;
    source.Play();
    source.PlayOneShot(&empty);
    EXPECT_FALSE(source.IsPlaying());
}

// The music is streamed, not decoded: it loops, mutes and stops like any clip, and a player that
// took the mixer's one stream since is left playing when the source stops.
TEST_P(AudioSourceTest, MusicIsStreamedAndStopsOnlyItsOwnStream) {
    AudioSource source(*device);
    source.clip = device->Clip("music_farm");
    ASSERT_NE(source.clip, nullptr);
    EXPECT_EQ(source.clip->Chunk(), nullptr) << "a long clip keeps no decoded samples";
    EXPECT_EQ(source.clip->Stream() != nullptr, Mixing());
    source.loop = true;
    source.mute = true;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    if (Mixing()) {
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "muted from its first sample";
    }
    // One second into the third pass: the loop has wrapped twice and the source still counts as
    // playing.
    device->Advance(source.clip->Length() * 2 + 1);
    source.SetMute(false);
    EXPECT_TRUE(source.IsPlaying());
    if (Mixing()) {
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    }
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    if (Mixing()) {
        EXPECT_FALSE(Mix_PlayingMusic());
    }

    source.Play();
    // SDL_mixer has a single music stream, so the other player's Play takes it from the source.
    // The Stop that follows must notice this and leave the stream alone.
    engine::MusicPlayer other(*device);
    ASSERT_TRUE(other.Load("music_farm"));
    other.Play();
    source.Stop();
    EXPECT_TRUE(other.IsPlaying());
    if (Mixing()) {
        EXPECT_TRUE(Mix_PlayingMusic()) << "the source stopped a stream that was no longer its own";
    }
    other.Stop();
}

// The names appear in the test output, so a failure shows which of the two devices it happened on.
INSTANTIATE_TEST_SUITE_P(Drivers, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Dummy" : "NoDevice"; });

}  // namespace
