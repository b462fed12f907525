/*
 * Drives the gameplay scene and checks that a replay reaches the disk, both through the F9 key and
 * through a button on the pause card. The fixture installs input before it loads the scene but
 * leaves recording off, so a test that needs a recorder calls Record(), which also points the save
 * folder at a temporary directory. Results are read back from that directory's "replays" folder
 * and from the text of the toast.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/replay/ReplayRecorder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputSystem.h"
#include "engine/ui/Text.h"
#include "game/replay/ReplaySaver.h"
#include "game/replay/ReplayState.h"
#include "game/replay/ReplayToast.h"
#include "game/ui/PauseController.h"
#include "tests/support/GameScenes.h"
#include "tests/support/TempDir.h"

namespace {
namespace fs = std::filesystem;

std::vector<fs::path> SavedReplays(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error_code overload a missing folder gives an empty range instead of an exception,
    // so "nothing was saved" comes back as an empty list.
    for (const auto& e : fs::directory_iterator(folder / "replays", ec)) files.push_back(e.path());
    return files;
}

// Goes depth first: the object's own components come before those of its children, and a match at
// any depth is found.
template <class T>
std::vector<T*> Below(engine::GameObject& o) {
    std::vector<T*> out = o.GetComponents<T>();
    for (engine::Transform* child : o.transform().children())
        for (T* t : Below<T>(child->gameObject())) out.push_back(t);
    return out;
}

// The "|" after each text keeps neighbouring texts from running together into a false match.
// Without a toast the result is empty.
std::string ToastText(engine::Engine& engine) {
    std::string all;
    for (auto* toast : engine.FindAll<game::ReplayToast>())
        for (auto* t : Below<engine::Text>(toast->gameObject())) all += t->text + "|";
    return all;
}

class ReplaySaving : public ::testing::Test {
  protected:
    void SetUp() override {
        input = engine::InputSystem::Install(w.engine);
        testing_world::LoadGameplayAt(w, 1);
    }
    engine::ReplayRecorder* Record() {
        engine::ReplayHeader header;
        header.buildVersion = "test";
        auto* r = engine::ReplayRecorder::Install(w.engine, header, &game::ReplayState::Current);
        r->SetSaveFolder(folder.Path());
        return r;
    }

    testing_world::TestWorld w;
    engine::InputSystem* input = nullptr;
    engine::test::TempDir folder;
};

}  // namespace

TEST_F(ReplaySaving, F9SavesTheRunSoFarAndSaysWhere) {
    Record();
    w.RunFrames(10);
    input->InjectKey(engine::Key::F9, true);
    w.RunFrames(1);
    input->InjectKey(engine::Key::F9, false);
    w.RunFrames(1);
    const auto files = SavedReplays(folder.Path());
    ASSERT_EQ(files.size(), 1u);
    // Binary mode keeps newline translation from changing the bytes before they are decoded.
    std::ifstream in(files[0], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto log = engine::ReplayLog::Decode(bytes, &error);
    // Fatal on failure, because the log is dereferenced below; the decoder's own message is
    // printed.
    ASSERT_TRUE(log) << error;
    // Saved at the end of the frame that read the key: that frame is the replay's last, and the F9
    // press is in it.
    EXPECT_EQ(log->ticks, w.engine.time().frameCount - 1);
    ASSERT_FALSE(log->input.empty());
    EXPECT_EQ(log->input.back().tick, log->ticks);
    EXPECT_EQ(log->endStore.size(), 40u);
    EXPECT_NE(ToastText(w.engine).find(files[0].string()), std::string::npos) << ToastText(w.engine);
}

TEST_F(ReplaySaving, ThePauseCardHasAnEntryThatSavesToo) {
    Record();
    // The start screen makes the card for the whole run; here the test does.
    game::PauseController::Build(*w.engine.CreateObject("Pause"));
    w.RunFrames(2);
    auto* pause = game::PauseController::Instance();
    ASSERT_NE(pause, nullptr);
    pause->Pause();
    w.RunFrames(1);
    engine::Button* entry = nullptr;
    for (engine::Button* b : Below<engine::Button>(*pause->card.Get()))
        if (b->gameObject().name() == game::ReplaySaver::kEntry) entry = b;
    ASSERT_NE(entry, nullptr);
    // One entry however many stages wire the feature again.
    game::ReplaySaver::Add(w.engine);
    w.RunFrames(1);
    int entries = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (engine::Button* b : Below<engine::Button>(*pause->card.Get()))
        entries += b->gameObject().name() == game::ReplaySaver::kEntry;
    EXPECT_EQ(entries, 1);
    // Twice within a second: both are kept.
    entry->Click();
    w.RunFrames(1);
    entry->Click();
    w.RunFrames(1);
    EXPECT_EQ(SavedReplays(folder.Path()).size(), 2u);
    // Saving from the card must not resume the game.
    EXPECT_TRUE(pause->paused());
}

// Record() is deliberately left out, so the key press finds no recorder: no file and no toast may
// appear.
TEST_F(ReplaySaving, WithoutARecordingF9DoesNothing) {
    input->InjectKey(engine::Key::F9, true);
    w.RunFrames(2);
    EXPECT_TRUE(SavedReplays(folder.Path()).empty());
    EXPECT_EQ(w.engine.FindFirst<game::ReplayToast>(), nullptr);
}
