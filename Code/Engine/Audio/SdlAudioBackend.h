#pragma once
// Sound through SDL2_mixer: the device is opened at 44.1 kHz, 16-bit stereo; clips (WAV or
// OGG) are decoded whole by Mix_LoadWAV into that format. SDL2_mixer's own channels are not
// used: a music hook hands us every output buffer and our SampleMixer fills it from our voices,
// which is how each voice gets its own pitch. Voices are shared with the audio thread under a
// lock held only while a buffer is mixed.
#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"
#include "Engine/Audio/SampleMixer.h"

struct Mix_Chunk;

namespace Engine::Audio {

class SdlAudioBackend final : public IAudioBackend {
public:
    static constexpr int Voices = 64;

    // The SDL2_mixer backend on the default device or, when no device opens (no sound card,
    // a dummy driver that refuses), a NullAudioBackend after one log line. Never fails.
    static std::unique_ptr<IAudioBackend> Create();
    ~SdlAudioBackend() override;

    std::string_view Name() const override { return "sdl"; }
    bool Load(const AudioClip& clip, const std::filesystem::path& file, std::string& error) override;
    void Unload(const AudioClip& clip) override;
    bool IsLoaded(const AudioClip& clip) const override;
    float Length(const AudioClip& clip) const override;
    int VoiceCount() const override { return Voices; }
    void Start(int voice, const VoiceRequest& request) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetGain(int voice, float gain) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;

    int SampleRate() const { return rate; }

private:
    SdlAudioBackend(int rate, int channels);
    static void Hook(void* self, unsigned char* stream, int bytes);
    void Mix(int16_t* out, size_t frames);

    struct Clip {
        Mix_Chunk* chunk = nullptr;
        size_t frames = 0;
    };
    int rate;
    int channels;
    mutable std::mutex lock;
    std::unordered_map<const AudioClip*, Clip> clips;
    std::array<SampleMixer::Voice, Voices> voices{};
    std::array<const AudioClip*, Voices> voiceClips{};
    std::vector<float> mixBuffer;
};

}  // namespace Engine::Audio
