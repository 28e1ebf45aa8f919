/*
 * Chooses which clip a sound yields and tracks its cooldown in game time.
 */
#include "Framework/Core/Audio/SoundClip.h"

#include "Engine/Core/Application.h"

namespace Framework::Core::Audio {

Engine::Audio::AudioClip* SoundClip::Clip() const {
    if (!hasVariations || variations.empty()) return clip;
    const int n = static_cast<int>(variations.size());
    return variations[static_cast<size_t>(Engine::Core::Application::Current().Random().Range(0, n))];
}

bool SoundClip::CheckCooldown() {
    const double now = Engine::Core::Application::Current().GetTime().time;
    // A refusal keeps the old time: after a success at 5.0, a call at 5.05 fails without
    // prolonging the wait.
    if (now - lastPlayTime <= Cooldown) return false;
    lastPlayTime = now;
    return true;
}

}  // namespace Framework::Core::Audio
