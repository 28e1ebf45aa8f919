#include "Framework/Core/Audio/AudioTrack.h"

#include <cmath>
#include <unordered_map>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"

namespace Framework::Core::Audio {

namespace {

// The first reading of each parameter in this application.
struct TrackDefaults {
    std::unordered_map<std::string, float> volumes;
};

bool Approximately(float a, float b) {
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}

}  // namespace

AudioTrack::AudioTrack(Engine::Core::Component& parent, std::string id) : parent(&parent), paramId(std::move(id)) {
    auto& defaults = Engine::Core::Application::Current().Global<TrackDefaults>().volumes;
    if (auto it = defaults.find(paramId); it != defaults.end()) {
        defaultVolume = it->second;
        return;
    }
    float db = 0;
    if (Engine::Audio::AudioSystem::Current().Mixer().GetFloat(paramId, db)) {
        defaultVolume = db;
        defaults.emplace(paramId, db);
    }
}

void AudioTrack::MuteTrack(bool mute, bool hard) {
    if (!parent) return;
    // A hard mute of a track that a screen had muted softly still makes it hard: otherwise the
    // screen's soft unmute would bring back sound the player switched off.
    const bool hardens = mute && isMute && hard && !hardMute;
    if ((mute == isMute && !hardens) || (!mute && !hard && hardMute)) return;
    isMute = mute;
    hardMute = mute && hard;
    if (fadeRoutine.IsRunning()) parent->StopRoutine(fadeRoutine);
    fadeRoutine = {};
    const float target = mute ? MinVolume : defaultVolume;
    if (hard)
        Engine::Audio::AudioSystem::Current().Mixer().SetFloat(paramId, target);
    else
        fadeRoutine = parent->StartRoutine(Fade(target));
}

Engine::Core::Routine AudioTrack::Fade(float target) {
    auto& mixer = Engine::Audio::AudioSystem::Current().Mixer();
    // Copied: the routine may outlive a moved track.
    const std::string id = paramId;
    for (;;) {
        float value = 0;
        if (!mixer.GetFloat(id, value) || Approximately(value, target)) co_return;
        float next = value < target ? std::min(value + FadeStep, target) : std::max(value - FadeStep, target);
        // Steps of 0.2 dB summed in floats land a hair short of the target: the fade from 0 dB
        // takes its 400 frames, not one more.
        if (std::fabs(next - target) < 1e-3f) next = target;
        mixer.SetFloat(id, next);
        co_await Engine::Core::NextFrame{};
    }
}

}  // namespace Framework::Core::Audio
