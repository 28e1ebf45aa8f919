#pragma once
// The sound service, silent, recording the interface and world sounds it is asked to play.
#include <vector>

#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"

namespace GameTestSupport {

class FakeAudioManager : public Framework::Core::BaseComponent<Framework::Abstraction::IAudioManager>,
                         public Framework::Abstraction::IAudioManager {
public:
    std::vector<Framework::Abstraction::UiSfxEnum> uiSounds;
    std::vector<Framework::Abstraction::SfxEnum> sounds;
    std::vector<float> uiGuards;                             // the guard interval of each UI sound asked with one
    std::vector<Framework::Abstraction::ISoundClip*> clips;  // every world sound played by its clip

    void PlaySfx(Framework::Abstraction::ISoundClip* clip) override { clips.push_back(clip); }
    void PlaySfx(Framework::Abstraction::SfxEnum sfx, float) override { sounds.push_back(sfx); }
    void PlayUiSfx(Framework::Abstraction::ISoundClip*) override {}
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum sfx) override { uiSounds.push_back(sfx); }
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum sfx, float guard) override {
        uiSounds.push_back(sfx);
        uiGuards.push_back(guard);
    }
    void PlayMusic(Framework::Abstraction::ISoundClip*) override {}
    void StartMusic() override {}
    void StopMusic() override {}
    void MuteMasterTrack(bool, bool) override {}
    void MuteMusicTrack(bool, bool) override {}
    void MuteSfxTrack(bool, bool) override {}
    void MuteUiTrack(bool, bool) override {}
};

}  // namespace GameTestSupport
