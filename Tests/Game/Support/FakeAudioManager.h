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

    void PlaySfx(Framework::Abstraction::ISoundClip*) override {}
    void PlaySfx(Framework::Abstraction::SfxEnum sfx, float) override { sounds.push_back(sfx); }
    void PlayUiSfx(Framework::Abstraction::ISoundClip*) override {}
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum sfx) override { uiSounds.push_back(sfx); }
    void PlayUiSfx(Framework::Abstraction::UiSfxEnum sfx, float) override { uiSounds.push_back(sfx); }
    void PlayMusic(Framework::Abstraction::ISoundClip*) override {}
    void StartMusic() override {}
    void StopMusic() override {}
    void MuteMasterTrack(bool, bool) override {}
    void MuteMusicTrack(bool, bool) override {}
    void MuteSfxTrack(bool, bool) override {}
    void MuteUiTrack(bool, bool) override {}
};

}  // namespace GameTestSupport
