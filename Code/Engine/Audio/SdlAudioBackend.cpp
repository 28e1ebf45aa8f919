/*
 * Opens the device, keeps decoded clips and a table of voices, and mixes those voices on SDL's
 * audio thread. Calls from the game change the tables under the lock; the hook set in Create runs
 * Mix for each output buffer, which reads the voices under that same lock. voiceClips runs
 * parallel to voices and names the clip whose samples a voice points at, so that Unload can detach
 * those voices before their memory is freed.
 */
#include "Engine/Audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Log.h"

namespace Engine::Audio {

namespace {
constexpr int RequestedRate = 44100;
constexpr int RequestedChannels = 2;
constexpr int BufferFrames = 1024;
}  // namespace

std::unique_ptr<IAudioBackend> SdlAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Core::Log::Warning("No audio device ({}); sound is off", SDL_GetError());
        return std::make_unique<NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts for the hardware, we always mix 16-bit stereo.
    if (Mix_OpenAudioDevice(RequestedRate, AUDIO_S16SYS, RequestedChannels, BufferFrames, nullptr, 0) != 0) {
        Core::Log::Warning("No audio device ({}); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    int rate = RequestedRate, channels = RequestedChannels;
    Uint16 format = 0;
    // The values the device really opened with replace the requested ones; frame counts and
    // lengths are worked out from them.
    Mix_QuerySpec(&rate, &format, &channels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(rate, channels));
    // Registered last, as the audio thread may call the hook from here on. The pointer stays good
    // when the unique_ptr is returned, because the object itself does not move.
    Mix_HookMusic(&SdlAudioBackend::Hook, backend.get());
    Core::Log::Info("Audio: {} Hz, {} channels ({})", rate, channels, SDL_GetCurrentAudioDriver());
    return backend;
}

SdlAudioBackend::SdlAudioBackend(int rate, int channels) : rate(rate), channels(channels) {
    // Sized once, for eight times the requested buffer, so that Mix does not allocate on the audio
    // thread: 1024 × 8 × 2 channels is 16384 floats.
    mixBuffer.resize(static_cast<size_t>(BufferFrames) * 8 * static_cast<size_t>(channels));
}

SdlAudioBackend::~SdlAudioBackend() {
    // The hook must be gone and the device closed before the chunks are freed, because voices
    // point straight into their sample memory.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();  // waits for the audio thread to leave the hook
    for (auto& [clip, c] : clips) Mix_FreeChunk(c.chunk);
    clips.clear();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Hook(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * static_cast<size_t>(backend->channels));
    backend->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

void SdlAudioBackend::Mix(int16_t* out, size_t frames) {
    const size_t samples = frames * static_cast<size_t>(channels);
    if (mixBuffer.size() < samples) {
        // A device with a larger buffer than asked for: silence rather than allocate here.
        std::memset(out, 0, samples * sizeof(int16_t));
        return;
    }
    std::fill(mixBuffer.begin(), mixBuffer.begin() + static_cast<std::ptrdiff_t>(samples), 0.0f);
    {
        std::lock_guard g(lock);
        for (auto& v : voices)
            if (v.playing) SampleMixer::MixInto(v, mixBuffer.data(), frames);
    }
    SampleMixer::ToInt16(mixBuffer.data(), out, samples);
}

bool SdlAudioBackend::Load(const AudioClip& clip, const std::filesystem::path& file, std::string& error) {
    if (IsLoaded(clip)) return true;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        error = file.string() + ": " + Mix_GetError();
        return false;
    }
    Clip c;
    c.chunk = chunk;
    // alen counts bytes: 176400 of them in stereo are 44100 frames, one second at 44.1 kHz.
    c.frames = chunk->alen / (sizeof(int16_t) * static_cast<size_t>(channels));
    // Taken after decoding, so that reading a file does not hold up the audio thread.
    std::lock_guard g(lock);
    clips[&clip] = c;
    return true;
}

void SdlAudioBackend::Unload(const AudioClip& clip) {
    Mix_Chunk* chunk = nullptr;
    {
        std::lock_guard g(lock);
        auto it = clips.find(&clip);
        if (it == clips.end()) return;
        chunk = it->second.chunk;
        clips.erase(it);
        for (size_t i = 0; i < voices.size(); ++i)
            if (voiceClips[i] == &clip) {
                voices[i].playing = false;
                voices[i].samples = nullptr;
                voiceClips[i] = nullptr;
            }
    }
    // Can wait until the lock is released, since no voice points at the chunk any more.
    Mix_FreeChunk(chunk);
}

bool SdlAudioBackend::IsLoaded(const AudioClip& clip) const {
    std::lock_guard g(lock);
    return clips.count(&clip) > 0;
}

float SdlAudioBackend::Length(const AudioClip& clip) const {
    std::lock_guard g(lock);
    auto it = clips.find(&clip);
    return it == clips.end() ? 0.0f : static_cast<float>(static_cast<double>(it->second.frames) / rate);
}

void SdlAudioBackend::Start(int index, const VoiceRequest& r) {
    std::lock_guard g(lock);
    auto& v = voices[static_cast<size_t>(index)];
    auto it = r.clip ? clips.find(r.clip) : clips.end();
    if (it == clips.end()) {
        // A null or unloaded clip silences the voice rather than leaving the old sound running.
        v.playing = false;
        voiceClips[static_cast<size_t>(index)] = nullptr;
        return;
    }
    v.samples = reinterpret_cast<const int16_t*>(it->second.chunk->abuf);
    v.frames = it->second.frames;
    v.channels = channels;
    v.position = 0;
    v.pitch = r.pitch;
    v.gain = r.gain;
    v.loop = r.loop;
    v.playing = true;
    voiceClips[static_cast<size_t>(index)] = r.clip;
}

void SdlAudioBackend::Stop(int index) {
    std::lock_guard g(lock);
    // The voice keeps its samples pointer and voiceClips entry, so a later Unload still finds and
    // detaches it.
    voices[static_cast<size_t>(index)].playing = false;
}

bool SdlAudioBackend::IsPlaying(int index) const {
    std::lock_guard g(lock);
    // MixInto clears the flag on the audio thread once a clip that does not loop has run out.
    return voices[static_cast<size_t>(index)].playing;
}

void SdlAudioBackend::SetGain(int index, float gain) {
    std::lock_guard g(lock);
    voices[static_cast<size_t>(index)].gain = gain;
}

void SdlAudioBackend::SetPitch(int index, float pitch) {
    std::lock_guard g(lock);
    voices[static_cast<size_t>(index)].pitch = pitch;
}

void SdlAudioBackend::SetLoop(int index, bool loop) {
    std::lock_guard g(lock);
    voices[static_cast<size_t>(index)].loop = loop;
}

}  // namespace Engine::Audio
