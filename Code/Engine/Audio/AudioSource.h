#pragma once
// A sound player on a scene object: a clip, a mixer group (by name: "Master", "Music",
// "Effects", "UI"), volume, pitch and loop. Play starts the clip on a voice of the application's
// AudioSystem (replacing what this source played); IsPlaying follows the voice, so a one-shot
// source reads as playing until its clip has ended. Disabling the source stops it.
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioVoice.h"
#include "Engine/Core/Component.h"

namespace Engine::Audio {

class AudioMixerGroup;

class AudioSource : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("clip", clip)("outputGroup", outputGroup)("volume", volume)("pitch", pitch)("loop", loop)("playOnEnable",
                                                                                                    playOnEnable);
    }

    AudioClip* Clip() const { return clip; }
    void SetClip(AudioClip* c) { clip = c; }
    // Null: the master group.
    AudioMixerGroup* OutputGroup() const;
    void SetOutputGroup(AudioMixerGroup* group);
    float Volume() const { return volume; }
    void SetVolume(float v);
    float Pitch() const { return pitch; }
    void SetPitch(float p);
    bool Loop() const { return loop; }
    void SetLoop(bool l);

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds of the clip at pitch 1 (0 without one).
    float ClipLength() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    AudioClip* clip = nullptr;
    std::string outputGroup;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    AudioVoice voice;
};

}  // namespace Engine::Audio
