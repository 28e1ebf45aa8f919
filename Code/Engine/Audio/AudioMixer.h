#pragma once
// The mixer: a tree of groups under "Master" ("Music", "Effects" and "UI" by default), each with
// a volume in decibels exposed under a parameter name ("MasterVolume", "MusicVolume",
// "SfxVolume", "UIVolume"). Parameters start at 0 dB.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioMixerGroup.h"

namespace Engine::Audio {

class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& Master() const { return *groups[0]; }
    AudioMixerGroup& Music() const { return *groups[1]; }
    AudioMixerGroup& Effects() const { return *groups[2]; }
    AudioMixerGroup& UI() const { return *groups[3]; }
    AudioMixerGroup* FindGroup(std::string_view name) const;
    AudioMixerGroup& AddGroup(std::string name, std::string parameter, AudioMixerGroup& parent);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return groups; }

    // The exposed parameters by name; false (and nothing changed) for an unknown name.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

    // Called after every volume change (the audio system re-applies the gains of playing voices).
    void SetChangedCallback(std::function<void()> fn) { changed = std::move(fn); }

private:
    AudioMixerGroup* FindParameter(std::string_view parameter) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::function<void()> changed;
};

}  // namespace Engine::Audio
