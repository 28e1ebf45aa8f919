/*
 * Plays clips on a fixed set of voices over a replaceable backend. Slot i here describes voice i
 * there, and callers hold an AudioVoice made of that index and a generation, which Find checks
 * before anything is done to the voice. The gain sent to the backend is the slot's volume times
 * its group's gain, worked out again when the volume, the group or the mixer changes.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/SoundFileInfo.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Engine::Audio {

AudioSystem::AudioSystem() {
    // The null backend is there from the start, so the other methods can use the backend without
    // checking it.
    SetBackend(std::make_unique<NullAudioBackend>());
    mixer.SetChangedCallback([this] { ApplyGains(); });
}

AudioSystem::~AudioSystem() {
    mixer.SetChangedCallback(nullptr);
    if (backend) StopAll();
}

AudioSystem& AudioSystem::Current() {
    return Core::Application::Current().Global<AudioSystem>();
}

// The new backend must not be null, as its voice count is read at once. Sounds are stopped on the
// old one first, while the slots still match its voices. The failed list is cleared because the
// new backend may load what the old one refused.
void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> next) {
    if (backend) StopAll();
    backend = std::move(next);
    slots.assign(static_cast<size_t>(backend->VoiceCount()), Slot{});
    failed.clear();
}

bool AudioSystem::LoadClip(const AudioClip* clip) {
    if (!clip) return false;
    if (backend->IsLoaded(*clip)) return true;
    std::string error;
    if (backend->Load(*clip, dataRoot / clip->Path(), error)) return true;
    // A clip that failed is tried again at each call, but warned about only once per backend.
    if (std::find(failed.begin(), failed.end(), clip) == failed.end()) {
        failed.push_back(clip);
        Core::Log::Warning("Sound not loaded: {}", error);
    }
    return false;
}

void AudioSystem::UnloadClip(const AudioClip* clip) {
    if (!clip || !backend->IsLoaded(*clip)) return;
    // Stopped slots keep their clip pointer, so all slots are searched, not only those in use.
    for (auto& s : slots)
        if (s.clip == clip) {
            s.used = false;
            s.clip = nullptr;
        }
    backend->Unload(*clip);
}

bool AudioSystem::IsLoaded(const AudioClip* clip) const {
    return clip && backend->IsLoaded(*clip);
}

float AudioSystem::ClipLength(const AudioClip* clip) const {
    if (!clip) return 0;
    if (backend->IsLoaded(*clip)) return backend->Length(*clip);
    // Asks the file itself, so the length is known without loading the clip into the backend. A
    // result of zero or less becomes 0.
    const double seconds = SoundFileInfo::Length(dataRoot / clip->Path());
    return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

// A handle is good only while its slot is in use with the same generation. If voice 3 is handed
// out at generation 7 and then reused at 8, the old handle finds nothing, and its owner cannot
// stop or change the new sound.
AudioSystem::Slot* AudioSystem::Find(AudioVoice v) {
    if (v.index < 0 || v.index >= static_cast<int>(slots.size())) return nullptr;
    Slot& s = slots[static_cast<size_t>(v.index)];
    return s.used && s.generation == v.generation ? &s : nullptr;
}

const AudioSystem::Slot* AudioSystem::Find(AudioVoice v) const {
    return const_cast<AudioSystem*>(this)->Find(v);
}

// Takes the first voice that is free or has finished; failing that, the longest-running sound that
// does not loop; −1 if all loop. With three busy voices started at 4, 9 and 6, the first of them
// looping, it picks the third.
int AudioSystem::PickVoice() {
    int oldest = -1;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        Slot& s = slots[static_cast<size_t>(i)];
        // A slot stays marked as used after its sound ends by itself, so the backend has to be
        // asked too.
        if (!s.used || !backend->IsPlaying(i)) return i;
        if (!s.loop && (oldest < 0 || s.started < slots[static_cast<size_t>(oldest)].started)) oldest = i;
    }
    return oldest;
}

AudioVoice AudioSystem::Play(const AudioClip* clip, const PlayOptions& options) {
    if (!clip || !LoadClip(clip)) return {};
    const int index = PickVoice();
    if (index < 0) {
        Core::Log::Warning("Sound {} not played: every voice plays a looping sound", clip->Path());
        return {};
    }
    Slot& s = slots[static_cast<size_t>(index)];
    if (s.used) backend->Stop(index);
    // Makes every earlier handle to this voice stale.
    ++s.generation;
    s.used = true;
    // A running count, not a clock: PickVoice needs only the order of the starts.
    s.started = ++plays;
    s.clip = clip;
    // A slot in use has a group from here on, so the gain can be computed without a null check.
    s.group = options.group ? options.group : &mixer.Master();
    s.volume = std::clamp(options.volume, 0.0f, 1.0f);
    s.loop = options.loop;
    VoiceRequest r;
    r.clip = clip;
    r.group = s.group->Name();
    r.volume = s.volume;
    r.pitch = std::clamp(options.pitch, MinPitch, MaxPitch);
    r.loop = options.loop;
    r.gain = s.volume * s.group->Gain();
    backend->Start(index, r);
    return {index, s.generation};
}

void AudioSystem::Stop(AudioVoice v) {
    if (Slot* s = Find(v)) {
        // Clearing the mark makes the handle stale, so stopping twice does nothing more.
        s->used = false;
        backend->Stop(v.index);
    }
}

void AudioSystem::StopAll() {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<size_t>(i)].used) {
            slots[static_cast<size_t>(i)].used = false;
            backend->Stop(i);
        }
}

bool AudioSystem::IsPlaying(AudioVoice v) const {
    return Find(v) && backend->IsPlaying(v.index);
}

void AudioSystem::SetVolume(AudioVoice v, float volume) {
    if (Slot* s = Find(v)) {
        s->volume = std::clamp(volume, 0.0f, 1.0f);
        backend->SetGain(v.index, s->volume * s->group->Gain());
    }
}

void AudioSystem::SetPitch(AudioVoice v, float pitch) {
    if (Find(v)) backend->SetPitch(v.index, std::clamp(pitch, MinPitch, MaxPitch));
}

void AudioSystem::SetLoop(AudioVoice v, bool loop) {
    if (Slot* s = Find(v)) {
        s->loop = loop;
        backend->SetLoop(v.index, loop);
    }
}

void AudioSystem::SetGroup(AudioVoice v, AudioMixerGroup* group) {
    if (Slot* s = Find(v)) {
        // Null means the master group, as in Play.
        s->group = group ? group : &mixer.Master();
        backend->SetGain(v.index, s->volume * s->group->Gain());
    }
}

float AudioSystem::VoiceGain(AudioVoice v) const {
    const Slot* s = Find(v);
    return s ? s->volume * s->group->Gain() : 0.0f;
}

// Run by the mixer's callback. A voice at volume 0.5 in a group turned down to −20 dB, under a
// master at 0 dB, goes to 0.5 × 0.1 = 0.05. Finished voices are left out; Play computes a fresh
// gain when it reuses them.
void AudioSystem::ApplyGains() {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const Slot& s = slots[static_cast<size_t>(i)];
        if (s.used && backend->IsPlaying(i)) backend->SetGain(i, s.volume * s.group->Gain());
    }
}

}  // namespace Engine::Audio
