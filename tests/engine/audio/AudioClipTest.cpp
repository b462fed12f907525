/*
 * Checks that audio clips load by name with the right lengths, whether or not a mixer is open. The
 * clip files in the audio folder are listed from disk, measured with the external soxi tool and
 * compared with what a device reports. The same checks run on a device with the dummy driver and
 * on one that failed to open, since game timing depends on the lengths. The remaining tests cover
 * missing names, unreadable files and a device asked to be silent. Log lines are shared by the
 * whole process, so tests clear them before the step they examine.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFiles.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

namespace fs = std::filesystem;

// What sox measures, so the test checks our decoding against an independent reader.
double SoxLength(const fs::path& file) {
    // Error output is dropped, so a missing tool or an unreadable file yields no number and ends
    // as -1, which the caller rejects as not greater than 0.
    std::string cmd = "soxi -D '" + file.string() + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return -1;
    double seconds = -1;
    if (std::fscanf(pipe, "%lf", &seconds) != 1) seconds = -1;
    pclose(pipe);
    return seconds;
}

std::vector<fs::path> CommittedClips() {
    std::vector<fs::path> files;
    // The iterator doesn't descend into subfolders, and its order is unspecified, so callers must
    // not rely on the order of the clips.
    for (const auto& e : fs::directory_iterator(engine::audio_files::Folder()))
        if (e.path().extension() == ".ogg") files.push_back(e.path());
    return files;
}

void ExpectLengthsMatchSox(engine::AudioDevice& device) {
    auto files = CommittedClips();
    // An empty folder would make the loop below pass without checking anything.
    ASSERT_FALSE(files.empty());
    // A failed ASSERT leaves just this helper, not the test that called it. The 0.003 tolerance is
    // 3 milliseconds.
    for (const auto& file : files) {
        double sox = SoxLength(file);
        ASSERT_GT(sox, 0) << "soxi (package sox) could not read " << file;
        const auto* clip = device.Clip(file.stem().string());
        ASSERT_NE(clip, nullptr) << file;
        EXPECT_EQ(clip->Name(), file.stem().string());
        EXPECT_NEAR(clip->Length(), sox, 0.003) << file;
    }
}

}  // namespace

TEST(AudioClip, DecodedLengthsMatchSox) {
    auto device = audio_test::HeadlessDevice();
    ExpectLengthsMatchSox(*device);
    EXPECT_NE(device->Clip("trigger")->Chunk(), nullptr);
}

TEST(AudioClip, SilentDeviceReadsTheSameLengthsFromTheHeaders) {
    // Cleared before the device is built, because the line expected below is logged while it
    // opens.
    engine::Log::Clear();
    auto device = audio_test::SilentDevice();
    EXPECT_TRUE(device->IsSilent());
    auto lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("playing silently"), std::string::npos);
    ExpectLengthsMatchSox(*device);
    EXPECT_EQ(device->Clip("trigger")->Chunk(), nullptr);
}

TEST(AudioClip, TheGameSetIsCompleteAndShort) {
    auto device = audio_test::HeadlessDevice();
    std::set<std::string> names;
    for (const auto& f : CommittedClips()) names.insert(f.stem().string());
    for (const char* effect :
         {"button", "coin_burst", "coin_pick", "dropFruit", "upgrade", "evolve", "trigger", "addItem"}) {
        SCOPED_TRACE(effect);
        // Checked first, as Clip gives null for a missing name and the next line dereferences it.
        ASSERT_TRUE(names.count(effect));
        double length = device->Clip(effect)->Length();
        EXPECT_GE(length, 0.05);
        EXPECT_LE(length, 0.8 + 1e-6);
    }
    ASSERT_TRUE(names.count("music_farm"));
    double music = device->Clip("music_farm")->Length();
    EXPECT_GE(music, 20.0);
    EXPECT_LE(music, 40.0);
}

TEST(AudioClip, MissingNameFailsOnceWithItsNameAndPath) {
    for (auto make : {audio_test::HeadlessDevice, audio_test::SilentDevice}) {
        auto device = make();
        // Has to follow make(): the silent device logs a line of its own on opening, which would
        // spoil the count of one.
        engine::Log::Clear();
        EXPECT_EQ(device->Clip("no_such_clip"), nullptr);
        EXPECT_EQ(device->Clip("no_such_clip"), nullptr);
        // Taken before the lookup of the empty name, so whatever that logs isn't counted here.
        auto lines = engine::Log::Lines();
        ASSERT_EQ(lines.size(), 1u) << "the failure is reported once per name";
        EXPECT_NE(lines[0].find("'no_such_clip' not found"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(engine::audio_files::Folder().string()), std::string::npos) << lines[0];
        EXPECT_EQ(device->Clip(""), nullptr);
        EXPECT_NE(device->Clip("addItem"), nullptr) << "a failure leaves other clips loadable";
    }
}

TEST(AudioClip, UnreadableFileFailsClearly) {
    // A file that exists under a clip name but is not audio.
    auto dir = fs::temp_directory_path() / "orchardine_audio_test";
    fs::create_directories(dir / "audio");
    // The temporary stream is closed at the end of this statement, so the text is on disk before a
    // device reads it.
    std::ofstream(dir / "audio" / "broken.ogg") << "not audio";
    const char* old = std::getenv("ORCHARDINE_ASSETS");
    // Copied because setenv may invalidate the pointer from getenv; afterwards old serves just to
    // tell whether the variable was set.
    std::string saved = old ? old : "";
    setenv("ORCHARDINE_ASSETS", dir.c_str(), 1);
    for (auto make : {audio_test::HeadlessDevice, audio_test::SilentDevice}) {
        auto device = make();
        engine::Log::Clear();
        EXPECT_EQ(device->Clip("broken"), nullptr);
        EXPECT_TRUE(engine::Log::Contains("audio clip 'broken'"));
    }
    if (old)
        setenv("ORCHARDINE_ASSETS", saved.c_str(), 1);
    else
        unsetenv("ORCHARDINE_ASSETS");
    // The checks in the loop are EXPECTs, so a failed one still gets here and the following tests
    // find the real assets and no leftover folder.
    fs::remove_all(dir);
}

TEST(AudioClip, ASilentDeviceByChoiceOpensNothingAndKeepsTheMixersLengthsExactly) {
    std::map<std::string, double> mixed;
    {
        // The inner scope destroys this device before the silent one is built; otherwise SDL's
        // audio subsystem would still be up at the SDL_WasInit check.
        auto device = audio_test::HeadlessDevice();
        for (const auto& file : CommittedClips())
            mixed[file.stem().string()] = device->Clip(file.stem().string())->Length();
    }
    engine::Log::Clear();
    engine::AudioDevice silent(engine::AudioDeviceOptions{.headless = true, .silent = true});
    EXPECT_TRUE(silent.IsSilent());
    EXPECT_TRUE(engine::Log::Lines().empty()) << "nothing failed, so nothing is reported";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    for (const auto& [name, length] : mixed) {
        SCOPED_TRACE(name);
        const auto* clip = silent.Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Chunk(), nullptr);
        // Timing follows the lengths, so a silent run plays out as a mixing one does.
        EXPECT_EQ(clip->Length(), length);
    }
}
