/*
 * Converts decibels to linear gain and multiplies the gains up the parent chain.
 */
#include "Engine/Audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

void AudioMixerGroup::SetVolumeDb(float db) {
    volumeDb = std::clamp(db, MinVolumeDb, MaxVolumeDb);
}

// 0 dB gives 1, 20 dB gives 10 and −20 dB gives 0.1. The lower limit gives exactly 0 instead of
// 0.0001, so one group at −80 dB silences all below it.
float AudioMixerGroup::DbToGain(float db) {
    return db <= MinVolumeDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float g = DbToGain(volumeDb);
    for (const AudioMixerGroup* p = parent; p; p = p->parent) g *= DbToGain(p->volumeDb);
    return g;
}

}  // namespace Engine::Audio
