#pragma once
// Where sound goes: the speakers (SdlAudioBackend) or nowhere (NullAudioBackend, which records
// every call and keeps time like real playback). Backends play a fixed number of voices; the
// AudioSystem decides which voice plays what and works out each voice's gain.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Audio {

class AudioClip;

struct VoiceRequest {
    const AudioClip* clip = nullptr;
    std::string_view group;  // the mixer group's name, for the record
    float volume = 1;        // the caller's volume
    float pitch = 1;         // playback speed: 2 plays an octave higher in half the time
    bool loop = false;
    float gain = 1;  // what is applied: volume times the group's gain
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::string_view Name() const = 0;

    // Reads a clip's sample data from `file`; false (logged by the caller) when it cannot.
    virtual bool Load(const AudioClip& clip, const std::filesystem::path& file, std::string& error) = 0;
    // Stops the voices playing it first.
    virtual void Unload(const AudioClip& clip) = 0;
    virtual bool IsLoaded(const AudioClip& clip) const = 0;
    // Seconds of a loaded clip at pitch 1; 0 when it is not loaded.
    virtual float Length(const AudioClip& clip) const = 0;

    virtual int VoiceCount() const = 0;
    // Starts a loaded clip on a voice, replacing what it played.
    virtual void Start(int voice, const VoiceRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
};

}  // namespace Engine::Audio
