/*
 * Declares playback of effects, UI sounds and music, either by clip or by enum value, plus muting
 * per track. The enums are scoped, so a plain integer index does not compile as a sound.
 */
#pragma once
// Sound effects, UI sounds and music, and muting of the four mixer tracks.
#include <string_view>

#include "Framework/Abstraction/ISoundClip.h"
#include "Framework/Abstraction/SfxEnum.h"
#include "Framework/Abstraction/UiSfxEnum.h"

namespace Framework::Abstraction {

class IAudioManager {
public:
    static constexpr std::string_view TypeName = "IAudioManager";
    virtual ~IAudioManager() = default;
    virtual void PlaySfx(ISoundClip* sfx) = 0;
    virtual void PlaySfx(SfxEnum sfxEnum, float safety) = 0;
    virtual void PlayUiSfx(ISoundClip* sfx) = 0;
    virtual void PlayUiSfx(UiSfxEnum sfx) = 0;
    virtual void PlayUiSfx(UiSfxEnum sfxEnum, float safety) = 0;
    virtual void PlayMusic(ISoundClip* music) = 0;
    virtual void StartMusic() = 0;
    virtual void StopMusic() = 0;
    // The mute calls take the wanted state rather than toggling, so the caller needs no knowledge
    // of the current one.
    virtual void MuteMasterTrack(bool isMute, bool instant) = 0;
    virtual void MuteMusicTrack(bool isMute, bool instant) = 0;
    virtual void MuteSfxTrack(bool isMute, bool instant) = 0;
    virtual void MuteUiTrack(bool isMute, bool instant) = 0;
};

}  // namespace Framework::Abstraction
