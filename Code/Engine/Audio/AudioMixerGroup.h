#pragma once
// One group of the audio mixer (master, music, effects, UI). Its volume is in decibels and is
// exposed under a parameter name ("MusicVolume"); a group's gain is its own times its parents',
// so turning the master down turns everything down.
#include <string>

namespace Engine::Audio {

class AudioMixerGroup {
public:
    static constexpr float MinVolumeDb = -80.0f;  // this and below are silence
    static constexpr float MaxVolumeDb = 20.0f;

    AudioMixerGroup(std::string name, std::string parameter, AudioMixerGroup* parent)
        : name(std::move(name)), parameter(std::move(parameter)), parent(parent) {}

    const std::string& Name() const { return name; }
    const std::string& Parameter() const { return parameter; }
    AudioMixerGroup* Parent() const { return parent; }

    float VolumeDb() const { return volumeDb; }
    // Clamped to [MinVolumeDb, MaxVolumeDb].
    void SetVolumeDb(float db);
    // Linear gain of this group and every parent: the product of 10^(dB/20), 0 at −80 dB.
    float Gain() const;

    static float DbToGain(float db);

private:
    std::string name;
    std::string parameter;
    AudioMixerGroup* parent;
    float volumeDb = 0;
};

}  // namespace Engine::Audio
