#pragma once
// Plays nothing, but behaves like playback for everything the game can observe: it records
// every call, and a voice reads as playing until its clip would have ended (clip length over
// pitch), or forever when it loops. Time is the application's real time
// (Time::realtimeSinceStartup of Application::Current(), so a time scale of 0 does not stop
// sounds), unless a test gives its own clock. A clip's length comes from its file's header;
// SetClipLength overrides it (and lets a clip load without a file).
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/IAudioBackend.h"

namespace Engine::Audio {

struct AudioCall {
    std::string op;  // load, unload, play, stop, gain, pitch, loop
    std::string clip;
    std::string group;
    int voice = -1;
    float volume = 0;
    float pitch = 0;
    float gain = 0;
    bool loop = false;
};

class NullAudioBackend final : public IAudioBackend {
public:
    explicit NullAudioBackend(int voices = 64);

    std::string_view Name() const override { return "null"; }
    bool Load(const AudioClip& clip, const std::filesystem::path& file, std::string& error) override;
    void Unload(const AudioClip& clip) override;
    bool IsLoaded(const AudioClip& clip) const override;
    float Length(const AudioClip& clip) const override;
    int VoiceCount() const override { return static_cast<int>(voices.size()); }
    void Start(int voice, const VoiceRequest& request) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetGain(int voice, float gain) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;

    const std::vector<AudioCall>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    // The gain a voice plays with now (0 when it is silent or stopped).
    float VoiceGain(int voice) const;
    void SetClipLength(const std::string& clipPath, float seconds) { lengthOverrides[clipPath] = seconds; }
    void SetClock(std::function<double()> now) { clock = std::move(now); }

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        float length = 0;
        float pitch = 1;
        float gain = 0;
        bool loop = false;
        bool active = false;
        double progress = 0;  // seconds of the clip played when `since` was taken
        double since = 0;
    };
    double Now() const;
    double Progress(const Voice& v) const;
    void Record(const char* op, int voice, const AudioClip* clip);

    std::vector<Voice> voices;
    std::unordered_map<const AudioClip*, float> loaded;
    std::unordered_map<std::string, float> lengthOverrides;
    std::vector<AudioCall> calls;
    std::function<double()> clock;
};

}  // namespace Engine::Audio
