#pragma once
// Where the scene's sounds go: the mixer's output group of each kind of sound and the names of
// the four exposed volume parameters (decibels) that the tracks mute and fade. The mixer is the
// application's one AudioMixer; `targetAudioMixer` names it for the data's reader only.
#include <string>

#include "Engine/Assets/DataAsset.h"

namespace Framework::Core::Audio {

class AudioSettings : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("targetAudioMixer", targetAudioMixer)("masterAudioMixerGroup", masterAudioMixerGroup)(
            "musicAudioMixerGroup", musicAudioMixerGroup)("sfxAudioMixerGroup", sfxAudioMixerGroup)(
            "uIAudioMixerGroup", uIAudioMixerGroup)("masterVolumeParameter", masterVolumeParameter)(
            "musicVolumeParameter", musicVolumeParameter)("sfxVolumeParameter", sfxVolumeParameter)("uIVolumeParameter",
                                                                                                    uIVolumeParameter);
    }

    std::string targetAudioMixer = "Main";
    std::string masterAudioMixerGroup = "Master";
    std::string musicAudioMixerGroup = "Music";
    std::string sfxAudioMixerGroup = "Effects";
    std::string uIAudioMixerGroup = "UI";
    std::string masterVolumeParameter = "MasterVolume";
    std::string musicVolumeParameter = "MusicVolume";
    std::string sfxVolumeParameter = "SfxVolume";
    std::string uIVolumeParameter = "UIVolume";
};

}  // namespace Framework::Core::Audio
