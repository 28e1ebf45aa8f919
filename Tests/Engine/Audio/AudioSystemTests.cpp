// The audio system on the null backend: what reaches the backend, how long sounds play, mixer
// attenuation, the voice pool, and the audio source component.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

using namespace Engine::Audio;
using namespace Engine::Core;

namespace {

// Members are initialised in the order they are declared, so the application exists before the
// audio system is fetched, and the clips are looked up before the constructor body sets the data
// folder and the backend. Each test gets a new fixture.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        audio.SetDataRoot(ACADEMY_SOURCE_DATA);
        // Four voices are few enough for a test to fill the pool.
        auto backend = std::make_unique<NullAudioBackend>(4);
        // The plain pointer is taken before the move, which leaves `backend` empty. The audio
        // system owns the backend from then on, and the tests only look into it through `null`.
        null = backend.get();
        audio.SetBackend(std::move(backend));
    }
    Application app;
    AudioSystem& audio = AudioSystem::Current();
    NullAudioBackend* null = nullptr;
    AudioClip* click = AudioClipLibrary::Get("Audio/UI/Click.wav");
    AudioClip* music = AudioClipLibrary::Get("Audio/Music/Default.wav");
};

// Turns decibels into a linear gain: -6 gives about 0.501 and -12 about 0.251.
float Db(float db) {
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace

TEST_F(AudioTest, PlayLoadsTheClipAndHandsTheBackendEverythingAboutThePlay) {
    PlayOptions o;
    o.group = &audio.Mixer().UI();
    o.volume = 0.5f;
    o.pitch = 1.25f;
    AudioVoice v = audio.Play(click, o);
    ASSERT_TRUE(v.IsValid());
    // The first play of a clip causes two calls, load and then play. This is an assertion that
    // ends the test, because the lines below index both calls.
    ASSERT_EQ(null->Calls().size(), 2u);
    EXPECT_EQ(null->Calls()[0].op, "load");
    const AudioCall& play = null->Calls()[1];
    EXPECT_EQ(play.op, "play");
    EXPECT_EQ(play.clip, "Audio/UI/Click.wav");
    EXPECT_EQ(play.group, "UI");
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_FALSE(play.loop);
}

TEST_F(AudioTest, ASoundPlaysForItsLengthOverItsPitchInRealTime) {
    // With the length set to 1 s, pitch 2 ends after 0.5 s, between the checks at 0.45 s and 0.55
    // s, while pitch 1 ends between 0.55 s and 1.05 s.
    null->SetClipLength(music->Path(), 1.0f);
    PlayOptions fast;
    fast.pitch = 2.0f;
    AudioVoice a = audio.Play(music, fast);
    AudioVoice b = audio.Play(music);
    app.SetTimeScale(0);  // sounds keep real time
    app.StepFrames(27);   // 0.45 s
    EXPECT_TRUE(audio.IsPlaying(a));
    app.StepFrames(6);  // 0.55 s
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
    app.StepFrames(30);  // 1.05 s
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_NEAR(audio.ClipLength(click), 0.035f, 0.002f);  // read from the file's header
}

TEST_F(AudioTest, LoopingSoundsPlayUntilStopped) {
    PlayOptions o;
    o.loop = true;
    AudioVoice v = audio.Play(click, o);
    app.StepFrames(120);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Stop(v);
    EXPECT_FALSE(audio.IsPlaying(v));
    EXPECT_EQ(null->Calls().back().op, "stop");
}

TEST_F(AudioTest, GroupVolumesAttenuateThroughTheirParents) {
    AudioMixer& mixer = audio.Mixer();
    PlayOptions inMusic, inEffects;
    inMusic.group = &mixer.Music();
    inMusic.loop = inEffects.loop = true;
    inMusic.volume = 0.5f;
    inEffects.group = &mixer.Effects();
    AudioVoice m = audio.Play(click, inMusic);
    AudioVoice e = audio.Play(click, inEffects);

    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6));
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6));
    // Decibels add up along the chain of groups: -6 from the master and -6 from the music group
    // make -12, so the gain is 0.5 * 0.251, about 0.126. The effects voice gets the master's -6
    // alone.
    EXPECT_NEAR(null->VoiceGain(m.index), 0.5f * Db(-12), 1e-5f);  // the playing voice follows at once
    EXPECT_NEAR(null->VoiceGain(e.index), Db(-6), 1e-5f);
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_FLOAT_EQ(db, -6);

    // By the formula -80 dB would still be a gain of 0.0001, so the exact zero below shows that
    // the floor is a special case.
    EXPECT_TRUE(mixer.SetFloat("SfxVolume", -80));  // the floor is silence
    EXPECT_EQ(null->VoiceGain(e.index), 0.0f);
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    EXPECT_FALSE(mixer.GetFloat("NoSuchVolume", db));
}

TEST_F(AudioTest, WhenEveryVoiceIsBusyTheOldestOneShotIsTakenOver) {
    null->SetClipLength(music->Path(), 60);
    PlayOptions looping;
    looping.loop = true;
    AudioVoice loop = audio.Play(music, looping);
    AudioVoice first = audio.Play(music);
    AudioVoice second = audio.Play(music);
    // This fills the fourth and last voice. The looping sound is the oldest of all, but it is
    // passed over because only one-shots are taken.
    audio.Play(music);
    AudioVoice fifth = audio.Play(music);  // four voices: takes over `first`
    EXPECT_EQ(fifth.index, first.index);
    // Both handles carry the same index and that voice is busy again, so an old handle must not be
    // mistaken for the sound that replaced it.
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_TRUE(audio.IsPlaying(loop));
}

TEST_F(AudioTest, UnloadingStopsItsVoicesAndAMissingFileIsReportedOnce) {
    AudioVoice v = audio.Play(click);
    audio.UnloadClip(click);
    EXPECT_FALSE(audio.IsPlaying(v));
    EXPECT_FALSE(audio.IsLoaded(click));

    LogCapture log;
    AudioClip* missing = AudioClipLibrary::Get("Audio/UI/NoSuchSound.wav");
    EXPECT_FALSE(audio.Play(missing).IsValid());
    EXPECT_FALSE(audio.Play(missing).IsValid());
    EXPECT_EQ(log.Count("NoSuchSound.wav"), 1);
}

TEST_F(AudioTest, AnAudioSourcePlaysOnItsGroupAndStopsWhenDisabled) {
    auto& object = app.CreateScene("s").CreateObject("music");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(music);
    source.SetOutputGroup(&audio.Mixer().Music());
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(null->Calls().back().group, "Music");
    EXPECT_NEAR(source.ClipLength(), 8.0f, 0.01f);
    // The source loops, so the sound cannot have ended by itself, and it must stop without a frame
    // being stepped.
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}
