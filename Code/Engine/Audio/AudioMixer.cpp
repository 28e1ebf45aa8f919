/*
 * Builds the default group tree and finds groups by name or by parameter with a linear search.
 * Setting a parameter stores the volume in its group and then runs the changed callback, through
 * which playing sounds follow.
 */
#include "Engine/Audio/AudioMixer.h"

namespace Engine::Audio {

// The order is fixed: Master(), Music(), Effects() and UI() in the header index these four places.
// Groups are held by pointer, so the parent links survive the vector's growth in AddGroup.
AudioMixer::AudioMixer() {
    groups.push_back(std::make_unique<AudioMixerGroup>("Master", "MasterVolume", nullptr));
    AudioMixerGroup* master = groups[0].get();
    groups.push_back(std::make_unique<AudioMixerGroup>("Music", "MusicVolume", master));
    groups.push_back(std::make_unique<AudioMixerGroup>("Effects", "SfxVolume", master));
    groups.push_back(std::make_unique<AudioMixerGroup>("UI", "UIVolume", master));
}

// The first match wins, so a group added later under a name already in use is not found here.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups)
        if (g->Name() == name) return g.get();
    return nullptr;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string parameter, AudioMixerGroup& parent) {
    groups.push_back(std::make_unique<AudioMixerGroup>(std::move(name), std::move(parameter), &parent));
    return *groups.back();
}

AudioMixerGroup* AudioMixer::FindParameter(std::string_view parameter) const {
    for (const auto& g : groups)
        if (g->Parameter() == parameter) return g.get();
    return nullptr;
}

// The callback is run from here, not by AudioMixerGroup::SetVolumeDb, and also when the value is
// unchanged.
bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    AudioMixerGroup* g = FindParameter(parameter);
    if (!g) return false;
    g->SetVolumeDb(db);
    if (changed) changed();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    const AudioMixerGroup* g = FindParameter(parameter);
    if (!g) return false;
    db = g->VolumeDb();
    return true;
}

}  // namespace Engine::Audio
