#pragma once
// A sound held inside another component's data: plays through the audio service as an effect
// or a UI sound, and loads or unloads its clip's data (screens load theirs while shown).
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/Audio/SoundClip.h"

namespace Framework::Core::Audio {

class SFX {
public:
    template <class V>
    void Fields(V& v) {
        v("soundToPlay", soundToPlay);
    }

    // Nothing without a sound or a service.
    void PlaySfx(Abstraction::IAudioManager* audioManager);
    void PlayUiSfx(Abstraction::IAudioManager* audioManager);
    void LoadClip();
    void UnloadClip();
    bool IsValid() const { return soundToPlay && soundToPlay->clip; }

    SoundClip* soundToPlay = nullptr;
};

}  // namespace Framework::Core::Audio
