/*
 * Imitates playback with arithmetic on a clock instead of sound: a voice keeps the clip seconds it
 * had played at a reference time, and whether it has ended is worked out when it is asked for.
 * Load fills the table of lengths that Start reads, so a clip started without loading has length 0
 * and reads as finished at once unless it loops. Voice indices must be below VoiceCount(), as they
 * index the vector directly.
 */
#include "Engine/Audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundFileInfo.h"
#include "Engine/Core/Application.h"

namespace Engine::Audio {

NullAudioBackend::NullAudioBackend(int count) : voices(static_cast<size_t>(std::max(count, 1))) {}

double NullAudioBackend::Now() const {
    // A clock given through SetClock wins over the application's. With neither, time stands still
    // at 0, so a started voice makes no progress.
    if (clock) return clock();
    const Core::Application* app = Core::Application::TryCurrent();
    return app ? app->GetTime().realtimeSinceStartup : 0.0;
}

bool NullAudioBackend::Load(const AudioClip& clip, const std::filesystem::path& file, std::string& error) {
    float length;
    if (auto it = lengthOverrides.find(clip.Path()); it != lengthOverrides.end()) {
        length = it->second;
    } else {
        const double seconds = SoundFileInfo::Length(file);
        if (seconds < 0) {
            error = file.string() + ": not a readable WAV or Ogg Vorbis file";
            return false;
        }
        length = static_cast<float>(seconds);
    }
    loaded[&clip] = length;
    AudioCall call;
    call.op = "load";
    call.clip = clip.Path();
    calls.push_back(std::move(call));
    return true;
}

void NullAudioBackend::Unload(const AudioClip& clip) {
    if (!loaded.erase(&clip)) return;
    for (auto& v : voices)
        if (v.clip == &clip) v.active = false;
    AudioCall call;
    call.op = "unload";
    call.clip = clip.Path();
    calls.push_back(std::move(call));
}

bool NullAudioBackend::IsLoaded(const AudioClip& clip) const {
    return loaded.count(&clip) > 0;
}

float NullAudioBackend::Length(const AudioClip& clip) const {
    auto it = loaded.find(&clip);
    return it == loaded.end() ? 0.0f : it->second;
}

void NullAudioBackend::Start(int index, const VoiceRequest& request) {
    Voice& v = voices[static_cast<size_t>(index)];
    v.clip = request.clip;
    v.length = request.clip ? Length(*request.clip) : 0;
    v.pitch = request.pitch;
    v.gain = request.gain;
    v.loop = request.loop;
    v.active = request.clip != nullptr;
    v.progress = 0;
    v.since = Now();
    AudioCall call;
    call.op = "play";
    call.clip = request.clip ? request.clip->Path() : std::string();
    call.group = std::string(request.group);
    call.voice = index;
    call.volume = request.volume;
    call.pitch = request.pitch;
    call.gain = request.gain;
    call.loop = request.loop;
    calls.push_back(std::move(call));
}

double NullAudioBackend::Progress(const Voice& v) const {
    // A voice 2 seconds in when its pitch went to 2 stands at 2 + 1.5 × 2 = 5 seconds after
    // another 1.5 seconds.
    return v.progress + (Now() - v.since) * v.pitch;
}

bool NullAudioBackend::IsPlaying(int index) const {
    const Voice& v = voices[static_cast<size_t>(index)];
    // The end is not written back: active stays set after a clip runs out, so a later Stop still
    // records a call.
    return v.active && (v.loop || Progress(v) < v.length);
}

void NullAudioBackend::Stop(int index) {
    Voice& v = voices[static_cast<size_t>(index)];
    if (!v.active) return;
    v.active = false;
    Record("stop", index, v.clip);
}

void NullAudioBackend::SetGain(int index, float gain) {
    Voice& v = voices[static_cast<size_t>(index)];
    v.gain = gain;
    Record("gain", index, v.clip);
}

void NullAudioBackend::SetPitch(int index, float pitch) {
    Voice& v = voices[static_cast<size_t>(index)];
    // Keep what was played at the old speed; the rest plays at the new one.
    v.progress = Progress(v);
    v.since = Now();
    v.pitch = pitch;
    Record("pitch", index, v.clip);
}

void NullAudioBackend::SetLoop(int index, bool loop) {
    Voice& v = voices[static_cast<size_t>(index)];
    // Progress of a looping voice grows past the clip length, so it is cut back to the current
    // pass when looping ends. A 2 second clip looped for 5 seconds at pitch 1 goes to 1 and has 1
    // second left; with 5 it would read as finished at once.
    if (v.loop && !loop && v.length > 0) {
        // Carries on from where the current pass stands.
        v.progress = std::fmod(Progress(v), static_cast<double>(v.length));
        v.since = Now();
    }
    v.loop = loop;
    Record("loop", index, v.clip);
}

float NullAudioBackend::VoiceGain(int index) const {
    return IsPlaying(index) ? voices[static_cast<size_t>(index)].gain : 0.0f;
}

void NullAudioBackend::Record(const char* op, int index, const AudioClip* clip) {
    // The setters change the voice before calling this, so the entry shows the new values; group
    // and volume keep their defaults.
    const Voice& v = voices[static_cast<size_t>(index)];
    AudioCall call;
    call.op = op;
    call.clip = clip ? clip->Path() : std::string();
    call.voice = index;
    call.pitch = v.pitch;
    call.gain = v.gain;
    call.loop = v.loop;
    calls.push_back(std::move(call));
}

}  // namespace Engine::Audio
