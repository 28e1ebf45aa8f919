#pragma once
// One sound asset: clip, volume and pitch with their random variation, and a cooldown check.
#include <string_view>

#include "Engine/Audio/AudioClip.h"

namespace Framework::Abstraction {

class ISoundClip {
public:
    static constexpr std::string_view TypeName = "ISoundClip";
    virtual ~ISoundClip() = default;
    virtual bool CheckCooldown() = 0;
    virtual Engine::Audio::AudioClip* Clip() const = 0;
    virtual float Volume() const = 0;
    virtual float VolumeVariation() const = 0;
    virtual float Pitch() const = 0;
    virtual float PitchVariation() const = 0;
};

}  // namespace Framework::Abstraction
