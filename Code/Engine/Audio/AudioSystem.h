#pragma once
// The sound of one application (Application::Global<AudioSystem>()): the mixer, the backend,
// clip loading and a fixed pool of voices. Starts with a NullAudioBackend; the academy swaps
// in SdlAudioBackend::Create() when it opens its window.
//
// Clip paths are below the data root (Data): "Audio/UI/Click.wav". Playing a clip that is not
// loaded loads it first. A voice's gain is its volume times its group's gain through the
// mixer tree; changing a mixer parameter re-applies the gain of every playing voice. When every
// voice is busy, the one that started first and does not loop is taken over.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/Audio/IAudioBackend.h"

namespace Engine::Audio {

class AudioClip;

struct PlayOptions {
    AudioMixerGroup* group = nullptr;  // null: the master group
    float volume = 1;                  // 0..1 of the group's level
    float pitch = 1;                   // clamped to [0.05, 4]
    bool loop = false;
};

class AudioSystem {
public:
    static constexpr float MinPitch = 0.05f;
    static constexpr float MaxPitch = 4.0f;

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Current();

    // Stops everything and forgets loaded clips (they load again on the new backend when played).
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    IAudioBackend& Backend() const { return *backend; }
    void SetDataRoot(std::filesystem::path root) { dataRoot = std::move(root); }
    const std::filesystem::path& DataRoot() const { return dataRoot; }
    AudioMixer& Mixer() { return mixer; }

    // Loads or unloads a clip's sample data; a clip that cannot be read is logged once.
    bool LoadClip(const AudioClip* clip);
    void UnloadClip(const AudioClip* clip);
    bool IsLoaded(const AudioClip* clip) const;
    // Seconds at pitch 1, from the loaded data or else from the file's header; 0 when unknown.
    float ClipLength(const AudioClip* clip) const;

    AudioVoice Play(const AudioClip* clip, const PlayOptions& options = {});
    void Stop(AudioVoice voice);
    void StopAll();
    bool IsPlaying(AudioVoice voice) const;
    void SetVolume(AudioVoice voice, float volume);
    void SetPitch(AudioVoice voice, float pitch);
    void SetLoop(AudioVoice voice, bool loop);
    void SetGroup(AudioVoice voice, AudioMixerGroup* group);
    // The gain a voice is given: volume × group gain (0 when the handle is stale).
    float VoiceGain(AudioVoice voice) const;

private:
    struct Slot {
        uint32_t generation = 0;
        uint64_t started = 0;
        const AudioClip* clip = nullptr;
        AudioMixerGroup* group = nullptr;
        float volume = 1;
        bool loop = false;
        bool used = false;
    };
    Slot* Find(AudioVoice v);
    const Slot* Find(AudioVoice v) const;
    int PickVoice();
    void ApplyGains();

    AudioMixer mixer;
    std::unique_ptr<IAudioBackend> backend;
    std::filesystem::path dataRoot;
    std::vector<Slot> slots;
    std::vector<const AudioClip*> failed;  // logged once each
    uint64_t plays = 0;
};

}  // namespace Engine::Audio
