/*
 * Plays the scene's sounds by taking a source from the pool, routing it to a mixer group and
 * starting it with slightly varied volume and pitch. Calls that name a sound by enum are turned
 * into a list index first, then join the same path. Creation builds the pool, the tracks and the
 * clip counts, and the first run starts the scan that returns silent sources, so nothing plays
 * before creation. Music keeps a pointer to its source so that it can be stopped later.
 */
#include "Framework/Core/Audio/SceneAudioManager.h"

#include <unordered_map>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Framework::Core::Audio {

using Engine::Audio::AudioSource;
using Engine::Audio::AudioSystem;
using Engine::Core::Log;

namespace {

// Sound data loaded by the services of this application, counted per clip: the start-up
// scene's service goes at the end of the frame in which the game scene's has loaded the same
// clips, and must not unload them under it.
struct ClipUsage {
    std::unordered_map<const Engine::Audio::AudioClip*, int> counts;
};

}  // namespace

void SceneAudioManager::OnCreated() {
    const AudioSettings& s = settings ? *settings : defaults;
    // Each safety list runs parallel to its sound list and holds the game time at which that entry
    // last played.
    uiSfxSafety.assign(uiSfx.size(), 0.0);
    sfxSafety.assign(generalSfx.size(), 0.0);
    audioSourcePool = std::make_unique<AudioSourcePool>(GetTransform(), PoolCapacity);
    audioSourcePool->Initialize();
    masterTrack = AudioTrack(*this, s.masterVolumeParameter);
    musicTrack = AudioTrack(*this, s.musicVolumeParameter);
    sfxTrack = AudioTrack(*this, s.sfxVolumeParameter);
    uiSfxTrack = AudioTrack(*this, s.uIVolumeParameter);

    auto& audio = AudioSystem::Current();
    auto& usage = GetScene().App().Global<ClipUsage>().counts;
    auto load = [&](const std::vector<SoundClip*>& list) {
        for (SoundClip* sound : list) {
            if (!sound) continue;
            // Read once and kept: a sound with variations may give a different clip on the next
            // read, and the clip loaded, counted and remembered must be the same one.
            const Engine::Audio::AudioClip* clip = sound->Clip();
            if (!clip) continue;
            audio.LoadClip(clip);
            ++usage[clip];
            // A clip that appears twice is counted twice and stored twice, so OnDestroyed takes
            // off exactly what was added here.
            loadedClips.push_back(clip);
        }
    };
    load(generalSfx);
    load(uiSfx);
}

void SceneAudioManager::OnFirstRun() {
    // Without this routine finished sources would stay in the used list, and once the warmed-up
    // ones ran out further plays would need new objects.
    StartRoutine(audioSourcePool->ReleaseAudioSourcesRoutine(ReleaseInterval));
}

void SceneAudioManager::OnDestroyed() {
    auto* app = Engine::Core::Application::TryCurrent();
    if (!app) return;
    auto& usage = app->Global<ClipUsage>().counts;
    auto& audio = app->Global<AudioSystem>();
    for (const auto* clip : loadedClips) {
        auto it = usage.find(clip);
        // The last user unloads. With a count of 2, the first service to go leaves 1 and the clip
        // stays loaded; the second reaches 0 and goes on to the unload.
        if (it == usage.end() || --it->second > 0) continue;
        usage.erase(it);
        audio.UnloadClip(clip);
    }
    loadedClips.clear();
}

Engine::Audio::AudioMixerGroup* SceneAudioManager::Group(const std::string& name) const {
    return AudioSystem::Current().Mixer().FindGroup(name);
}

void SceneAudioManager::PlayAudioInternal(Abstraction::ISoundClip* sfx, AudioSource* source, bool waitToFinish) {
    if (!source) {
        Log::Error("Audio Source Is Null!");
        return;
    }
    if (!sfx) return;
    if (source->IsPlaying() && waitToFinish) return;
    auto& random = GetScene().App().Random();
    // The pool does not reset looping on release, so a source that last played music would
    // otherwise repeat an effect.
    source->SetLoop(false);
    source->SetClip(sfx->Clip());
    // The variation is an offset to either side: volume 1 with variation 0.05 gives a value from
    // 0.95 to 1.05. Pitch works the same way, with its own draw.
    source->SetVolume(sfx->Volume() + random.Range(-sfx->VolumeVariation(), sfx->VolumeVariation()));
    source->SetPitch(sfx->Pitch() + random.Range(-sfx->PitchVariation(), sfx->PitchVariation()));
    source->Play();
}

void SceneAudioManager::PlayAudio(Abstraction::ISoundClip* sfx, AudioSource* audioSource, bool waitToFinish) {
    PlayAudioInternal(sfx, audioSource, waitToFinish);
}

// The sources come from the pool, so overlapping sounds each get their own and one effect does not
// cut off another.
void SceneAudioManager::PlayOn(Abstraction::ISoundClip* sfx, Engine::Audio::AudioMixerGroup* group) {
    // A missing sound takes no source: it would only wait in the used list for the scan.
    if (!sfx || !audioSourcePool) return;
    AudioSource* source = audioSourcePool->Get();
    source->SetOutputGroup(group);
    PlayAudioInternal(sfx, source, true);
}

void SceneAudioManager::PlaySfx(Abstraction::ISoundClip* sfx) {
    PlayOn(sfx, Group(settings ? settings->sfxAudioMixerGroup : defaults.sfxAudioMixerGroup));
}

void SceneAudioManager::PlayUiSfx(Abstraction::ISoundClip* sfx) {
    PlayOn(sfx, Group(settings ? settings->uIAudioMixerGroup : defaults.uIAudioMixerGroup));
}

void SceneAudioManager::PlayFromList(const std::vector<SoundClip*>& list, std::vector<double>& safetyTimes,
                                     int32_t index, float safety, bool ui) {
    if (index < 0) return;  // None
    // The lists are data: a value they do not cover is a fault of the data, reported, not a
    // read past the end.
    if (static_cast<size_t>(index) >= list.size() || static_cast<size_t>(index) >= safetyTimes.size()) {
        Log::Error("The {} list of the audio service has no sound {}", ui ? "UI sound" : "effect", index);
        return;
    }
    const double now = GetScene().App().GetTime().time;
    double& last = safetyTimes[static_cast<size_t>(index)];
    // A refused call leaves the stored time alone, so repeated calls do not extend the window.
    // With a last play at 10.0 and a safety of 0.5, a call at 10.3 is dropped and one at 10.5
    // plays. A safety of zero or less skips the test but still records the time.
    if (safety > 0 && now < last + safety) return;
    last = now;
    if (ui)
        PlayUiSfx(list[static_cast<size_t>(index)]);
    else
        PlaySfx(list[static_cast<size_t>(index)]);
}

void SceneAudioManager::PlaySfx(Abstraction::SfxEnum sfxEnum, float safety) {
    PlayFromList(generalSfx, sfxSafety, static_cast<int32_t>(sfxEnum), safety, false);
}

// This overload neither checks nor updates the safety times, so a play through it does not hold
// back a later call that passes a safety window.
void SceneAudioManager::PlayUiSfx(Abstraction::UiSfxEnum sfx) {
    const auto index = static_cast<int32_t>(sfx);
    if (index < 0) return;
    if (static_cast<size_t>(index) >= uiSfx.size()) {
        Log::Error("The UI sound list of the audio service has no sound {}", index);
        return;
    }
    PlayUiSfx(uiSfx[static_cast<size_t>(index)]);
}

void SceneAudioManager::PlayUiSfx(Abstraction::UiSfxEnum sfxEnum, float safety) {
    PlayFromList(uiSfx, uiSfxSafety, static_cast<int32_t>(sfxEnum), safety, true);
}

// Null music just stops what is playing.
void SceneAudioManager::PlayMusic(Abstraction::ISoundClip* music) {
    // The old source is stopped and forgotten; the scan returns it to the pool.
    if (currentMusicAudioSource) currentMusicAudioSource->Stop();
    currentMusicAudioSource = nullptr;
    if (!music || !audioSourcePool) return;
    AudioSource* source = audioSourcePool->Get();
    source->SetOutputGroup(Group(settings ? settings->musicAudioMixerGroup : defaults.musicAudioMixerGroup));
    PlayAudioInternal(music, source, true);
    // Must follow PlayAudioInternal, which turns looping off. While it loops the source keeps
    // playing, so the scan passes over it until it is stopped.
    source->SetLoop(true);
    currentMusicAudioSource = source;
}

void SceneAudioManager::StartMusic() {
    // With no default music set, this stops the current music.
    PlayMusic(sceneDefaultMusic);
}

void SceneAudioManager::StopMusic() {
    if (!currentMusicAudioSource) return;
    currentMusicAudioSource->Stop();
    // Forgotten too: once the scan has returned it, the source may play someone else's sound,
    // which a later PlayMusic must not stop.
    currentMusicAudioSource = nullptr;
}

// In all four mute methods, instant becomes the track's hard flag: besides skipping the fade, an
// instant mute stays in place until an instant unmute.
void SceneAudioManager::MuteMasterTrack(bool isMute, bool instant) {
    masterTrack.MuteTrack(isMute, instant);
}
void SceneAudioManager::MuteMusicTrack(bool isMute, bool instant) {
    musicTrack.MuteTrack(isMute, instant);
}
void SceneAudioManager::MuteSfxTrack(bool isMute, bool instant) {
    sfxTrack.MuteTrack(isMute, instant);
}
void SceneAudioManager::MuteUiTrack(bool isMute, bool instant) {
    uiSfxTrack.MuteTrack(isMute, instant);
}

}  // namespace Framework::Core::Audio
