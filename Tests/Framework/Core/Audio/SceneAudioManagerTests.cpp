// The scene's sound service on the null audio backend: the safety windows of the sound lists,
// time scale 0, hard and soft mutes with the fade, music replacement, the source pool and its
// release scan, variations, and the sound data kept loaded across a scene change.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/Core/Audio/SFX.h"
#include "Framework/Core/Audio/SceneAudioManager.h"
#include "Framework/Core/SceneController.h"

using namespace Framework::Core::Audio;
using Engine::Audio::AudioClipLibrary;
using Engine::Audio::AudioSystem;
using Engine::Audio::NullAudioBackend;
using Engine::Core::Application;
using Engine::Core::LogCapture;
using Framework::Abstraction::SfxEnum;
using Framework::Abstraction::UiSfxEnum;

namespace {

// Gets the clip through the shared library, while the other SoundClip fields keep their defaults:
// a test that needs variations or a spread sets them on its own copy.
SoundClip Sound(const std::string& path) {
    SoundClip s;
    s.clip = AudioClipLibrary::Get(path);
    return s;
}

// Each test gets a fresh application, scene and service, and reads the results from two places:
// the list of calls the null backend records, and the mixer's volume parameters. No test needs a
// sound device.
class AudioServiceTest : public ::testing::Test {
protected:
    // The body runs after all the members below are initialised, so the clips whose addresses Make
    // hands out already exist. The backend is in place before the service is made, and so is the
    // SceneController.
    AudioServiceTest() {
        audio.SetDataRoot(ACADEMY_SOURCE_DATA);
        auto backend = std::make_unique<NullAudioBackend>(64);
        // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
        // The audio system owns the backend and the tests only look at it.
        null = backend.get();
        audio.SetBackend(std::move(backend));
        scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
        manager = &Make("Audio");
    }

    SceneAudioManager& Make(const std::string& name) {
        auto& o = scene.CreateObject(name);
        // The object is inactive while the component is added, so the service is created only on
        // SetActive(true), when its lists and default music are filled. Adding it to an active
        // object would create it with empty lists.
        o.SetActive(false);
        auto& m = o.AddComponent<SceneAudioManager>();
        // The order counts: an enum value picks its sound by position, so Tuition, StepOnPoop and
        // CleanPoop stand here in the order of SfxEnum, and Click and Toggle below in that of
        // UiSfxEnum.
        m.generalSfx = {&tuition, &step, &clean};
        m.uiSfx = {&click, &toggle};
        m.sceneDefaultMusic = &music;
        o.SetActive(true);
        return m;
    }

    // Counts the plays recorded since the last ClearCalls. With no argument every clip counts.
    int Plays(const std::string& clip = {}) const {
        return static_cast<int>(std::count_if(null->Calls().begin(), null->Calls().end(), [&](const auto& c) {
            return c.op == "play" && (clip.empty() || c.clip == clip);
        }));
    }
    float Param(const char* name) const {
        // Starts at 1 dB, a level no test expects, so a parameter that GetFloat did not write
        // cannot pass for 0 dB or -80 dB.
        float db = 1;
        audio.Mixer().GetFloat(name, db);
        return db;
    }
    // Frames of 1/60 s covering at least this much time.
    void Seconds(double s) { app.StepFrames(static_cast<int>(s * 60.0 + 0.5)); }

    // Must stay the first member: members are initialised in the order they are declared, and both
    // the audio system and the scene below are obtained once the application exists.
    Application app;
    AudioSystem& audio = AudioSystem::Current();
    NullAudioBackend* null = nullptr;
    Engine::Core::Scene& scene = app.CreateScene("test");
    SoundClip tuition = Sound("Audio/Effects/Tuition.wav");
    SoundClip step = Sound("Audio/Effects/StepOnPoop.wav");
    SoundClip clean = Sound("Audio/Effects/CleanPoop.wav");
    SoundClip click = Sound("Audio/UI/Click.wav");
    SoundClip toggle = Sound("Audio/UI/Toggle.wav");
    SoundClip music = Sound("Audio/Music/Default.wav");
    SceneAudioManager* manager = nullptr;
};

}  // namespace

TEST_F(AudioServiceTest, SafetyWindowsKeepOneSoundOfAListFromRepeatingTooSoon) {
    struct Case {
        const char* what;
        float safety;
        double gaps[2];  // seconds before the second and the third call
        int plays;
    };
    // In the first case the calls come at 0, 0.3 and 0.6 s. The second falls inside the window;
    // the third is 0.6 s after the last play and sounds, although only 0.3 s after the refused
    // call. So a refused call does not restart the window. In the last case the calls at 0.5 and
    // 1.0 s both fall inside 2 s, which leaves one play.
    const Case cases[] = {
        {"0.3 s apart inside 0.5 s, then 0.6 s after the first", 0.5f, {0.3, 0.3}, 2},
        {"no window: every call plays", 0.0f, {0.1, 0.1}, 3},
        {"a window longer than every gap", 2.0f, {0.5, 0.5}, 1},
    };
    // All cases use one service and the same sound, so the time of the last play carries over from
    // case to case. The wait at the top has to be longer than the windows in the table, the
    // longest being 2 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seconds(3);  // past earlier windows
        null->ClearCalls();
        manager->PlaySfx(SfxEnum::Tuition, c.safety);
        Seconds(c.gaps[0]);
        manager->PlaySfx(SfxEnum::Tuition, c.safety);
        Seconds(c.gaps[1]);
        manager->PlaySfx(SfxEnum::Tuition, c.safety);
        EXPECT_EQ(Plays("Audio/Effects/Tuition.wav"), c.plays);
    }
    // Each sound has its own window, and the UI list its own times.
    null->ClearCalls();
    Seconds(3);
    // Four calls in one frame give three plays: the second Click is refused, Toggle is not held
    // back by Click, and StepOnPoop belongs to the other list.
    manager->PlayUiSfx(UiSfxEnum::Click, 1.0f);
    manager->PlayUiSfx(UiSfxEnum::Toggle, 1.0f);
    manager->PlayUiSfx(UiSfxEnum::Click, 1.0f);
    manager->PlaySfx(SfxEnum::StepOnPoop, 1.0f);
    EXPECT_EQ(Plays(), 3);
    const auto& play = null->Calls().back();
    EXPECT_EQ(play.group, "Effects");
    // Counted from the end, since anything recorded during the 3 s after ClearCalls would shift an
    // index taken from the front. Third from the end is the first of the three plays.
    EXPECT_EQ(null->Calls()[null->Calls().size() - 3].group, "UI");
}

TEST_F(AudioServiceTest, NoneAndValuesTheListsDoNotCoverPlayNothing) {
    LogCapture log;
    manager->PlaySfx(SfxEnum::None, 0);
    manager->PlayUiSfx(UiSfxEnum::None);
    // A window of 0 lets every call through, so it is None itself that keeps this one quiet and
    // not the window.
    manager->PlayUiSfx(UiSfxEnum::None, 0);
    EXPECT_EQ(Plays(), 0);
    // None is a valid choice meaning no sound, so it must not be reported, unlike the values below
    // that the list is too short for.
    EXPECT_EQ(log.CountLevel(Engine::Core::LogLevel::Error), 0);
    // The UI list holds two sounds: the third value is a fault of the data, reported.
    manager->PlayUiSfx(UiSfxEnum::Upgrade);
    manager->PlayUiSfx(UiSfxEnum::BubblePop, 0.5f);
    EXPECT_EQ(Plays(), 0);
    // One message for each of the two calls, with or without a window given.
    EXPECT_EQ(log.Count("The UI sound list of the audio service has no sound"), 2);
    // A sound without a source to play it on is logged as an error and dropped; the call does not
    // throw.
    manager->PlayAudio(&click, nullptr, true);
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "Audio Source Is Null!"));
    EXPECT_EQ(Plays(), 0);
}

TEST_F(AudioServiceTest, AtTimeScaleZeroTheSafetyWindowsAndTheReleaseScanStandStill) {
    Seconds(1);
    manager->PlaySfx(SfxEnum::CleanPoop, 0.5f);
    const size_t used = manager->Pool()->UsedAudioSources().size();
    ASSERT_EQ(used, 1u);
    app.SetTimeScale(0);
    // The 300 frames still run, so whatever counted frames or real time would have moved on by 5
    // s. Game time gains nothing.
    Seconds(5);
    manager->PlaySfx(SfxEnum::CleanPoop, 0.5f);
    EXPECT_EQ(Plays(), 1) << "game time has not moved, so the window still holds";
    EXPECT_EQ(manager->Pool()->UsedAudioSources().size(), used) << "the scan waits on game time";
    app.SetTimeScale(1);
    // Just over the 2 s between scans, now that game time runs again.
    Seconds(2.1);
    EXPECT_TRUE(manager->Pool()->UsedAudioSources().empty());
    // The idle count is back at the full capacity, so the source was returned to the pool and not
    // merely dropped from the used list.
    EXPECT_EQ(manager->Pool()->CountInactive(), SceneAudioManager::PoolCapacity);
}

TEST_F(AudioServiceTest, AHardMuteHoldsUntilAHardUnmute) {
    // The first argument mutes or unmutes, the second makes it hard (at once) or soft (a fade over
    // frames). No frame is stepped before the level is read.
    manager->MuteMusicTrack(true, true);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -80.0f);
    manager->MuteMusicTrack(false, false);
    // A whole fade of 80 dB at 0.2 dB per frame takes about 400 frames, so 500 would have brought
    // the level back to 0 dB had the soft unmute been accepted.
    app.StepFrames(500);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -80.0f);
    EXPECT_TRUE(manager->MusicTrack().IsHardMute());
    manager->MuteMusicTrack(false, true);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    EXPECT_FALSE(manager->MusicTrack().IsMute());

    // A screen's soft mute, then the player's hard mute, then the screen's soft unmute: the
    // player's choice stands.
    manager->MuteSfxTrack(true, false);
    app.StepFrames(10);
    // Comes about 2 dB into the fade. It jumps to -80 dB and also ends the fade, which otherwise
    // would go on writing the level in later frames.
    manager->MuteSfxTrack(true, true);
    EXPECT_FLOAT_EQ(Param("SfxVolume"), -80.0f);
    EXPECT_FALSE(manager->SfxTrack().IsFading());
    manager->MuteSfxTrack(false, false);
    app.StepFrames(500);
    EXPECT_FLOAT_EQ(Param("SfxVolume"), -80.0f);
}

TEST_F(AudioServiceTest, ASoftMuteFadesAFifthOfADecibelPerFrame) {
    manager->MuteUiTrack(true, false);
    EXPECT_TRUE(manager->UiTrack().IsFading());
    // -78.2 dB is 391 steps of 0.2 dB, one more than the frames run here. The tolerance of 0.05 dB
    // is smaller than a step, so a fade that starts a frame early or late fails.
    app.StepFrames(390);
    EXPECT_GT(Param("UIVolume"), -80.0f);
    EXPECT_NEAR(Param("UIVolume"), -78.2f, 0.05f);
    // 401 steps would reach -80.2 dB; the level stops at -80.
    app.StepFrames(10);
    EXPECT_FLOAT_EQ(Param("UIVolume"), -80.0f);
    // The level reaches the bottom before the fade counts as finished, hence the extra frames
    // before IsFading is asked.
    app.StepFrames(2);
    EXPECT_FALSE(manager->UiTrack().IsFading());

    // Unmuting half way turns the fade round from where it stands.
    manager->MuteUiTrack(false, false);
    // 101 steps of 0.2 dB up from -80 give -59.8. The mute that follows takes 51 steps down, 10.2
    // dB, from there to -70.0 and does not start again from 0 dB.
    app.StepFrames(100);
    EXPECT_NEAR(Param("UIVolume"), -59.8f, 0.05f);
    manager->MuteUiTrack(true, false);
    app.StepFrames(50);
    EXPECT_NEAR(Param("UIVolume"), -70.0f, 0.05f);
}

TEST_F(AudioServiceTest, NewMusicStopsTheOldWhichTheNextScanReturns) {
    SoundClip other = Sound("Audio/UI/Reward.wav");
    manager->StartMusic();
    auto* first = manager->CurrentMusicAudioSource();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->Loop());
    // Searched from the back to find the latest play, whatever other calls were recorded after it.
    const auto play =
        std::find_if(null->Calls().rbegin(), null->Calls().rend(), [](const auto& c) { return c.op == "play"; });
    EXPECT_EQ(play->group, "Music");

    manager->PlayMusic(&other);
    auto* second = manager->CurrentMusicAudioSource();
    // The first source is stopped but not yet returned, so the pool has to give the new music a
    // different one.
    ASSERT_NE(second, first);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_TRUE(first->Object().ActiveSelf()) << "still out of the pool until the scan";
    Seconds(2.1);
    EXPECT_FALSE(first->Object().ActiveSelf());
    // Looping music never stops, so it is never returned.
    Seconds(30);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(manager->Pool()->UsedAudioSources(), std::vector<Engine::Audio::AudioSource*>{second});

    // Stopped music is forgotten: once the scan has handed its source to another sound, a
    // new PlayMusic leaves that sound alone.
    manager->StopMusic();
    EXPECT_EQ(manager->CurrentMusicAudioSource(), nullptr);
    Seconds(2.1);
    // Takes as many sources as the pool starts with, so second is among them in whatever order the
    // pool hands them out. Playing by pointer has no safety window, so all the calls in this one
    // frame sound.
    for (int i = 0; i < SceneAudioManager::PoolCapacity; ++i) manager->PlaySfx(&step);
    const auto used = manager->Pool()->UsedAudioSources();
    ASSERT_NE(std::find(used.begin(), used.end(), second), used.end());
    manager->StartMusic();
    // Had the service still remembered second as its music source, StartMusic would have stopped
    // the step sound now playing on it.
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioServiceTest, ThePoolStartsWithFiftyIdleSourcesAndReturnsOnePerFrame) {
    auto& children = manager->Object().Children();
    // The sources are made up front as children of the service's object, and inactive, which is
    // how an idle source is told from a used one.
    ASSERT_EQ(children.size(), 50u);
    EXPECT_EQ(children.front()->Name(), "$Audio Source 0");
    EXPECT_EQ(children.back()->Name(), "$Audio Source 49");
    for (const auto& c : children) EXPECT_FALSE(c->ActiveSelf());

    for (int i = 0; i < 3; ++i) manager->PlaySfx(&click);
    EXPECT_EQ(manager->Pool()->CountInactive(), 47);
    // The scan comes 2 s after the first run and takes one silent source per frame.
    Seconds(2.0);
    int returned = 0;
    // Five frames leave room for the exact frame of the scan and for three returns, from 47 to 50.
    // No frame may return more than one, and the maximum of 1 shows that returns did happen inside
    // the loop.
    for (int frame = 0; frame < 5; ++frame) {
        const int before = manager->Pool()->CountInactive();
        app.StepFrames(1);
        returned = std::max(returned, manager->Pool()->CountInactive() - before);
        EXPECT_LE(manager->Pool()->CountInactive() - before, 1);
    }
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(manager->Pool()->CountInactive(), 50);
    EXPECT_EQ(manager->Object().Children().size(), 50u) << "sources are reused, not made again";
}

TEST_F(AudioServiceTest, VolumeAndPitchVaryWithinTheirSpreadAndVariationsChangeThePlayedClip) {
    SoundClip varied = Sound("Audio/UI/Reward.wav");
    varied.hasVariations = true;
    varied.variations = {AudioClipLibrary::Get("Audio/UI/Reward.wav"), AudioClipLibrary::Get("Audio/UI/Reward2.wav"),
                         AudioClipLibrary::Get("Audio/UI/Upgrade.wav")};
    varied.volume = 0.8f;
    varied.volumeVariation = 0.1f;
    varied.pitchVariation = 0.2f;
    std::set<std::string> clips;
    // The bounds are 0.8 plus or minus 0.1 for volume and 1 plus or minus 0.2 for pitch; 1e-6
    // allows for float rounding. The values are random, so many plays are checked, and of the
    // clips only that more than one turned up.
    for (int i = 0; i < 30; ++i) {
        manager->PlayUiSfx(&varied);
        const auto& play = null->Calls().back();
        clips.insert(play.clip);
        EXPECT_GE(play.volume, 0.7f - 1e-6f);
        EXPECT_LE(play.volume, 0.9f + 1e-6f);
        EXPECT_GE(play.pitch, 0.8f - 1e-6f);
        EXPECT_LE(play.pitch, 1.2f + 1e-6f);
    }
    EXPECT_GT(clips.size(), 1u);
    // Variations switched on with none given fall back to the clip.
    varied.variations.clear();
    EXPECT_EQ(varied.Clip(), varied.clip);
}

TEST_F(AudioServiceTest, ACooldownOpensOnceATenthOfASecondOfGameTimeHasPassed) {
    SoundClip s = Sound("Audio/UI/Click.wav");
    s.OnLoaded();
    Seconds(1);
    EXPECT_TRUE(s.CheckCooldown());
    // A check that succeeds also starts the next cooldown, so CheckCooldown is not a plain query:
    // asking twice in one frame gives true, then false.
    EXPECT_FALSE(s.CheckCooldown());
    app.StepFrames(5);
    EXPECT_FALSE(s.CheckCooldown());
    // Five frames are 0.083 s and seven are 0.117 s. Six would be 0.1 s itself, where rounding
    // decides. The refused checks did not restart the time: only two frames have passed since the
    // last one.
    app.StepFrames(2);
    EXPECT_TRUE(s.CheckCooldown());
}

TEST_F(AudioServiceTest, TheHolderPlaysItsSoundThroughTheServiceAndLoadsItsClip) {
    SFX held;
    EXPECT_FALSE(held.IsValid());
    held.PlaySfx(manager);  // nothing set: nothing happens
    EXPECT_EQ(Plays(), 0);
    SoundClip reward = Sound("Audio/UI/Reward.wav");
    held.soundToPlay = &reward;
    held.LoadClip();
    EXPECT_TRUE(audio.IsLoaded(reward.clip));
    held.PlayUiSfx(manager);
    EXPECT_EQ(null->Calls().back().group, "UI");
    // The same sound goes to another mixer group: the method called decides the group, not the
    // SoundClip.
    held.PlaySfx(manager);
    EXPECT_EQ(null->Calls().back().group, "Effects");
    // The service's own lists do not hold this clip, so the holder is its only user and unloading
    // really removes it.
    held.UnloadClip();
    EXPECT_FALSE(audio.IsLoaded(reward.clip));
}

TEST_F(AudioServiceTest, TheNextScenesServiceKeepsTheSoundsLoadedAndUnmutesToTheStartingLevel) {
    EXPECT_TRUE(audio.IsLoaded(tuition.clip));
    manager->MuteMusicTrack(true, true);
    // The next scene's service is made while this one still exists (the mixer keeps -80 dB).
    SceneAudioManager& next = Make("NextAudio");
    // The level to return to must not be read from the mixer, which still stands at -80 dB from
    // the old service's mute. Otherwise a later unmute would go back to silence.
    EXPECT_FLOAT_EQ(next.MusicTrack().DefaultVolume(), 0.0f);
    scene.Destroy(manager->Object());
    // Destroy takes effect at the end of a frame, so the old service lets go of its clips only
    // here.
    app.StepFrames(1);
    EXPECT_TRUE(audio.IsLoaded(tuition.clip)) << "the new service still uses it";
    next.MuteMusicTrack(true, true);
    next.MuteMusicTrack(false, true);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    scene.Destroy(next.Object());
    app.StepFrames(1);
    // With the second service gone too nothing uses the clip any more, so it is unloaded. A clip
    // stays in memory until its last user is gone.
    EXPECT_FALSE(audio.IsLoaded(tuition.clip));
}
