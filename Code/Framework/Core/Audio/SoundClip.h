#pragma once
// An authored sound: a clip, or one of its variations picked at random on every read, with a
// volume and a pitch, each varied at random by up to its variation on every play.
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Audio/AudioClip.h"
#include "Framework/Abstraction/ISoundClip.h"

namespace Framework::Core::Audio {

class SoundClip : public Engine::Assets::DataAsset, public Abstraction::ISoundClip {
public:
    static constexpr float Cooldown = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("clip", clip)("variations", variations)("hasVariations", hasVariations)("volume", volume)(
            "volumeVariation", volumeVariation)("pitch", pitch)("pitchVariation", pitchVariation);
    }

    void OnLoaded() override { lastPlayTime = 0; }

    // With variations, one of them (uniformly at random, on every read); a list left empty
    // falls back to the clip.
    Engine::Audio::AudioClip* Clip() const override;
    float Volume() const override { return volume; }
    float VolumeVariation() const override { return volumeVariation; }
    float Pitch() const override { return pitch; }
    float PitchVariation() const override { return pitchVariation; }
    // True, taking the game time as the last play, once more than Cooldown seconds of game time
    // have passed since the last play.
    bool CheckCooldown() override;

    Engine::Audio::AudioClip* clip = nullptr;
    std::vector<Engine::Audio::AudioClip*> variations;
    bool hasVariations = false;
    float volume = 1;
    float volumeVariation = 0.05f;
    float pitch = 1;
    float pitchVariation = 0.05f;

private:
    double lastPlayTime = 0;
};

}  // namespace Framework::Core::Audio
