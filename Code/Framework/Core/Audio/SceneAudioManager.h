#pragma once
// The scene's sound service: effects, UI sounds and looping music on pooled sources, each kind
// routed to its mixer group, and the four tracks (master, music, effects, UI) muted at once or
// by a fade. Two lists of sounds serve callers that name a sound by UiSfxEnum or SfxEnum; a
// safety window keeps one sound of a list from playing again too soon.
#include <array>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/Audio/AudioSettings.h"
#include "Framework/Core/Audio/AudioSourcePool.h"
#include "Framework/Core/Audio/AudioTrack.h"
#include "Framework/Core/Audio/SoundClip.h"
#include "Framework/Core/BaseComponent.h"

namespace Framework::Core::Audio {

class SceneAudioManager final : public BaseComponent<Abstraction::IAudioManager>, public Abstraction::IAudioManager {
public:
    static constexpr int32_t PoolCapacity = 50;
    static constexpr float ReleaseInterval = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("settings", settings)("sceneDefaultMusic", sceneDefaultMusic)("uiSfx", uiSfx)("generalSfx", generalSfx);
    }

    void PlaySfx(Abstraction::ISoundClip* sfx) override;
    void PlaySfx(Abstraction::SfxEnum sfxEnum, float safety) override;
    void PlayUiSfx(Abstraction::ISoundClip* sfx) override;
    void PlayUiSfx(Abstraction::UiSfxEnum sfx) override;
    void PlayUiSfx(Abstraction::UiSfxEnum sfxEnum, float safety) override;
    void PlayMusic(Abstraction::ISoundClip* music) override;
    void StartMusic() override;
    void StopMusic() override;
    void MuteMasterTrack(bool isMute, bool instant) override;
    void MuteMusicTrack(bool isMute, bool instant) override;
    void MuteSfxTrack(bool isMute, bool instant) override;
    void MuteUiTrack(bool isMute, bool instant) override;

    // Plays a sound on a source the caller holds (left alone while it plays, with waitToFinish).
    void PlayAudio(Abstraction::ISoundClip* sfx, Engine::Audio::AudioSource* audioSource, bool waitToFinish);

    Engine::Audio::AudioSource* CurrentMusicAudioSource() const { return currentMusicAudioSource; }
    AudioSourcePool* Pool() const { return audioSourcePool.get(); }
    const AudioTrack& MasterTrack() const { return masterTrack; }
    const AudioTrack& MusicTrack() const { return musicTrack; }
    const AudioTrack& SfxTrack() const { return sfxTrack; }
    const AudioTrack& UiTrack() const { return uiSfxTrack; }

    AudioSettings* settings = nullptr;
    SoundClip* sceneDefaultMusic = nullptr;
    std::vector<SoundClip*> uiSfx;
    std::vector<SoundClip*> generalSfx;

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    void PlayAudioInternal(Abstraction::ISoundClip* sfx, Engine::Audio::AudioSource* source, bool waitToFinish);
    void PlayOn(Abstraction::ISoundClip* sfx, Engine::Audio::AudioMixerGroup* group);
    void PlayFromList(const std::vector<SoundClip*>& list, std::vector<double>& safetyTimes, int32_t index,
                      float safety, bool ui);
    Engine::Audio::AudioMixerGroup* Group(const std::string& name) const;

    Engine::Audio::AudioSource* currentMusicAudioSource = nullptr;
    std::unique_ptr<AudioSourcePool> audioSourcePool;
    std::vector<double> uiSfxSafety;
    std::vector<double> sfxSafety;
    AudioTrack masterTrack, musicTrack, sfxTrack, uiSfxTrack;
    AudioSettings defaults;
    std::vector<const Engine::Audio::AudioClip*> loadedClips;
};

}  // namespace Framework::Core::Audio
