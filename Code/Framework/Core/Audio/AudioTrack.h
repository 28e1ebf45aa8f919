#pragma once
// One of the four mixer tracks (master, music, effects, UI): mutes and unmutes its exposed
// volume parameter at once (a hard mute: the player's settings) or by a fade of 0.2 dB per
// frame run on its service (a soft mute: a screen quietening effects for a moment). A hard mute
// holds until a hard unmute; soft mutes and unmutes leave it in place.
#include <string>

#include "Engine/Core/Routine.h"

namespace Engine::Core {
class Component;
}

namespace Framework::Core::Audio {

class AudioTrack {
public:
    static constexpr float MinVolume = -80.0f;
    static constexpr float FadeStep = 0.2f;  // dB per frame

    AudioTrack() = default;
    // Reads the track's volume when unmuted (see DefaultVolume).
    AudioTrack(Engine::Core::Component& parent, std::string paramId);

    void MuteTrack(bool mute, bool hard);

    bool IsMute() const { return isMute; }
    bool IsHardMute() const { return hardMute; }
    bool IsFading() const { return fadeRoutine.IsRunning(); }
    const std::string& ParamId() const { return paramId; }
    // The parameter's value when the first track of the process read it: the mixer outlives
    // scenes, so a track made while an earlier scene's track held it muted still unmutes to the
    // level the mixer started with.
    float DefaultVolume() const { return defaultVolume; }

private:
    Engine::Core::Routine Fade(float target);

    Engine::Core::Component* parent = nullptr;
    float defaultVolume = 0;
    std::string paramId;
    Engine::Core::RoutineHandle fadeRoutine;
    bool isMute = false;
    bool hardMute = false;
};

}  // namespace Framework::Core::Audio
