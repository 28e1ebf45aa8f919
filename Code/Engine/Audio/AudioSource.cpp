/*
 * Keeps the settings of one sound player and the handle of the voice it last started. The setters
 * store the value for the next Play and also pass it to the current voice, which the AudioSystem
 * ignores once the handle is out of date. Enabling and disabling the component can start and stop
 * the sound.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"

namespace Engine::Audio {

namespace {
AudioSystem& System() {
    return AudioSystem::Current();
}
}  // namespace

// A name the mixer does not know also gives null, which Play turns into the master group.
AudioMixerGroup* AudioSource::OutputGroup() const {
    return outputGroup.empty() ? nullptr : System().Mixer().FindGroup(outputGroup);
}

void AudioSource::SetOutputGroup(AudioMixerGroup* group) {
    outputGroup = group ? group->Name() : std::string();
    System().SetGroup(voice, group);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    System().SetVolume(voice, v);
}

void AudioSource::SetPitch(float p) {
    pitch = p;
    System().SetPitch(voice, p);
}

void AudioSource::SetLoop(bool l) {
    loop = l;
    System().SetLoop(voice, l);
}

void AudioSource::Play() {
    AudioSystem& audio = System();
    // Stopping first frees the old voice, so the new sound can take it instead of cutting off
    // another source's.
    audio.Stop(voice);
    PlayOptions o;
    o.group = OutputGroup();
    o.volume = volume;
    o.pitch = pitch;
    o.loop = loop;
    voice = audio.Play(clip, o);
}

void AudioSource::Stop() {
    System().Stop(voice);
    voice = {};
}

bool AudioSource::IsPlaying() const {
    return voice.IsValid() && System().IsPlaying(voice);
}

float AudioSource::ClipLength() const {
    return System().ClipLength(clip);
}

void AudioSource::OnEnabled() {
    if (playOnEnable && clip) Play();
}

void AudioSource::OnDisabled() {
    // Stop reaches the AudioSystem through the current application, so it is skipped when there is
    // none, as during shutdown.
    if (voice.IsValid() && Core::Application::TryCurrent()) Stop();
}

}  // namespace Engine::Audio
