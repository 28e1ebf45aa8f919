// The SDL2_mixer backend on SDL's dummy audio driver (no sound card needed), and its fallback.
#include <SDL.h>
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Core/Log.h"

using namespace Engine::Audio;

namespace {

class AudioDriver {
public:
    explicit AudioDriver(const char* name) { SDL_SetHint(SDL_HINT_AUDIODRIVER, name); }
    ~AudioDriver() { SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr); }
};

}  // namespace

TEST(SdlAudioBackend, PlaysDecodedClipsOnTheDummyDevice) {
    AudioDriver driver("dummy");
    auto backend = SdlAudioBackend::Create();
    ASSERT_EQ(backend->Name(), "sdl");
    AudioClip* click = AudioClipLibrary::Get("Audio/UI/Click.wav");
    std::string error;
    ASSERT_TRUE(backend->Load(*click, std::string(ACADEMY_SOURCE_DATA) + "/Audio/UI/Click.wav", error)) << error;
    EXPECT_NEAR(backend->Length(*click), 0.035f, 0.002f);

    VoiceRequest r;
    r.clip = click;
    r.pitch = 0.5f;
    backend->Start(3, r);
    EXPECT_TRUE(backend->IsPlaying(3));
    // The dummy device consumes buffers in real time on its own thread: wait for the end.
    for (int i = 0; i < 300 && backend->IsPlaying(3); ++i) SDL_Delay(10);
    EXPECT_FALSE(backend->IsPlaying(3));
    backend->Unload(*click);
    EXPECT_FALSE(backend->IsLoaded(*click));
}

TEST(SdlAudioBackend, WithoutADeviceFallsBackToSilenceWithOneLogLine) {
    AudioDriver driver("no-such-driver");
    Engine::Core::LogCapture log;
    auto backend = SdlAudioBackend::Create();
    EXPECT_EQ(backend->Name(), "null");
    EXPECT_EQ(log.Count("sound is off"), 1);
}
