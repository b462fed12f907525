/*
 * Checks the sound controller on a headless audio device: music, one-shot effects and the single
 * instance kept across scene loads. An effect is an object named "Audio: " plus the clip's name
 * that lives as long as the clip, so the tests count objects by name instead of listening. Three
 * clips also have a guard flag that is set while they sound and blocks a second start. The
 * switches in GameManager turn effects and music off.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/services/AudioController.h"
#include "game/services/AudioControllerTemplate.h"
#include "tests/support/TestWorld.h"

using game::AudioController;
using game::GameManager;

namespace {

class AudioControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.engine.AddSystem<engine::AudioSystem>(engine::AudioDeviceOptions{.headless = true});
        world.engine.RegisterScene("GamePlay", [](engine::Engine& e) {
            game::AudioControllerTemplate::Build(*e.CreateObject("AudioController"));
        });
    }
    AudioController* Start() {
        world.engine.LoadSceneNow("GamePlay");
        return AudioController::Instance();
    }
    // Live objects of that name in the loaded scenes.
    int Count(const std::string& name) {
        int n = 0;
        for (engine::Scene* s : {&world.engine.activeScene(), &world.engine.persistentScene()})
            for (auto& o : s->objects())
                if (!o->IsDestroyQueued() && o->name() == name) ++n;
        return n;
    }
    int EffectObjects() {
        int n = 0;
        for (engine::Scene* s : {&world.engine.activeScene(), &world.engine.persistentScene()})
            for (auto& o : s->objects())
                if (!o->IsDestroyQueued() && o->name().rfind("Audio: ", 0) == 0) ++n;
        return n;
    }

    testing_world::TestWorld world;
};

// Plays its clip from inside a frame, as a game component would.
struct SoundCaller : engine::Component {
    const engine::AudioClip* clip = nullptr;
    bool fired = false;
    void Update() override {
        if (fired) return;
        fired = true;
        AudioController::Instance()->RunClip(clip);
    }
};

}  // namespace

TEST_F(AudioControllerTest, TemplateSetsEveryClipAndStartsTheMusicLooping) {
    AudioController* a = Start();
    ASSERT_NE(a, nullptr);
    for (const engine::AudioClip* c :
         {a->btnAll, a->dropCoin, a->pickCoin, a->dropFruit, a->upgrade, a->evolve, a->trigger, a->addItem})
        ASSERT_NE(c, nullptr);
    EXPECT_EQ(a->addItem->Name(), "addItem");
    EXPECT_EQ(a->dropFruit->Name(), "dropFruit");
    EXPECT_EQ(a->trigger->Name(), "trigger");
    auto* music = a->BGmusic.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->Name(), "music_farm");
    world.RunSeconds(music->clip()->Length() + 1);  // past one pass: it loops
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(music->mute());
}

TEST_F(AudioControllerTest, WithSoundOffNoEffectObjectIsMadeAndNoGuardIsSet) {
    AudioController* a = Start();
    GameManager::key_sound = 0;
    a->SoundBtnAll();
    a->SoundDropCoin();
    a->SoundPickCoin();
    a->SoundDropFruit();
    a->SoundUpgrade();
    a->SoundEvolve();
    a->SoundTrigger();
    a->SoundAddItem();
    world.RunFrames(2);
    EXPECT_EQ(EffectObjects(), 0);
    // A guard set without an effect would have no ending clip to clear it, and that sound would
    // stay blocked.
    EXPECT_FALSE(a->isTrigger);
    EXPECT_FALSE(a->isTrigger2);
    EXPECT_FALSE(a->isTrigger3);
    // Switching sound back on is not blocked by anything left over.
    GameManager::key_sound = 1;
    a->SoundAddItem();
    EXPECT_EQ(Count("Audio: addItem"), 1);
}

TEST_F(AudioControllerTest, GuardedClipsNeverOverlapThemselvesAndSoundAgainOnceEnded) {
    // Member pointers let one loop run the same steps on three different methods and their flags.
    struct Case {
        void (AudioController::*sound)();
        bool AudioController::*guard;
        const char* clip;
    };
    const Case cases[] = {
        {&AudioController::SoundAddItem, &AudioController::isTrigger, "addItem"},
        {&AudioController::SoundDropFruit, &AudioController::isTrigger2, "dropFruit"},
        {&AudioController::SoundTrigger, &AudioController::isTrigger3, "trigger"},
    };
    AudioController* a = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        const std::string object = std::string("Audio: ") + c.clip;
        (a->*c.sound)();
        EXPECT_TRUE(a->*c.guard);
        world.RunFrames(2);
        (a->*c.sound)();  // still within the first clip
        EXPECT_EQ(Count(object), 1);
        // Lets the clip run out, which must remove its object and clear its guard; the sound after
        // that has to start anew.
        world.RunSeconds(0.9);  // every guarded clip is shorter than this
        EXPECT_EQ(Count(object), 0);
        EXPECT_FALSE(a->*c.guard);
        (a->*c.sound)();
        EXPECT_EQ(Count(object), 1);
        // The replayed clip ends before the next case begins.
        world.RunSeconds(0.9);
    }
}

TEST_F(AudioControllerTest, EffectObjectLivesForTheClipsLength) {
    AudioController* a = Start();
    const double length = a->upgrade->Length();
    a->SoundUpgrade();
    auto* player = world.engine.persistentScene().Find("Audio: upgrade")->GetComponent<engine::AudioPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsPlaying());
    // Looks 0.05 seconds before the end and then 0.05 after it, so the object may go neither early
    // nor late by more than that.
    world.RunSeconds(length - 0.05);
    EXPECT_EQ(Count("Audio: upgrade"), 1);
    world.RunSeconds(0.1);
    EXPECT_EQ(Count("Audio: upgrade"), 0);
}

TEST_F(AudioControllerTest, EffectsWithoutGuardOverlapFreely) {
    AudioController* a = Start();
    a->SoundPickCoin();
    world.RunFrames(1);
    a->SoundPickCoin();
    a->SoundBtnAll();
    // Two objects of the same clip prove that the second call did not replace or wait for the
    // first.
    EXPECT_EQ(Count("Audio: coin_pick"), 2);
    EXPECT_EQ(Count("Audio: button"), 1);
}

TEST_F(AudioControllerTest, MusicStartsMutedWhenSwitchedOffAndIsHeardTheFrameAfterItIsOn) {
    GameManager::key_music = 0;
    AudioController* a = Start();
    auto* music = a->BGmusic.Get();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->mute());
    world.RunSeconds(1);
    EXPECT_TRUE(music->mute());
    GameManager::key_music = 1;
    // The switch is read once a frame, so changing it has no effect on the music until a frame has
    // run.
    EXPECT_TRUE(music->mute());
    world.RunFrames(1);
    EXPECT_FALSE(music->mute());
    EXPECT_TRUE(music->IsPlaying());
    GameManager::key_music = 0;
    world.RunFrames(1);
    EXPECT_TRUE(music->mute());
    EXPECT_TRUE(music->IsPlaying());  // muted music plays on, so unmuting resumes in time
}

TEST_F(AudioControllerTest, SilentClipMakesItsObjectAndItGoesInTheNextFrame) {
    AudioController* a = Start();
    // Named like a guarded clip, so its guard is cleared too.
    engine::AudioClip silent("addItem", 0, nullptr);
    a->addItem = &silent;
    a->SoundAddItem();
    EXPECT_EQ(Count("Audio: addItem"), 1);
    EXPECT_TRUE(a->isTrigger);
    world.RunFrames(1);
    EXPECT_EQ(Count("Audio: addItem"), 0);
    EXPECT_FALSE(a->isTrigger);

    // Started inside a frame it is still there at that frame's end.
    world.engine.CreateObject("Caller")->AddComponent<SoundCaller>()->clip = &silent;
    world.RunFrames(1);
    EXPECT_EQ(Count("Audio: addItem"), 1);
    world.RunFrames(1);
    EXPECT_EQ(Count("Audio: addItem"), 0);
}

TEST_F(AudioControllerTest, OneControllerLivesAcrossLoadsAndLaterCopiesDestroyThemselves) {
    AudioController* first = Start();
    ASSERT_NE(first, nullptr);
    // Pointers alone could still compare equal after the object is destroyed; the handle would be
    // null and give that away.
    engine::Handle<AudioController> kept(first);
    // A second copy in the same scene.
    game::AudioControllerTemplate::Build(*world.engine.CreateObject("AudioController"));
    world.RunFrames(1);
    EXPECT_EQ(AudioController::Instance(), first);
    EXPECT_EQ(Count("AudioController"), 1);

    // Reloading the scene builds another copy; only the first survives, still playing.
    world.engine.LoadScene("GamePlay");
    world.RunFrames(2);
    EXPECT_EQ(kept.Get(), first);
    EXPECT_EQ(AudioController::Instance(), first);
    EXPECT_EQ(Count("AudioController"), 1);
    // A rejected copy must take its music object with it, or two tracks would play at once.
    EXPECT_EQ(Count("BGmusic"), 1);
    EXPECT_TRUE(first->BGmusic.Get()->IsPlaying());
}
