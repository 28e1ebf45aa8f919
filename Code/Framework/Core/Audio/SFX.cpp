/*
 * Passes the held sound to the audio service the caller supplies, and loads or unloads its clip
 * through the audio system. Playing needs only a sound, while loading also needs its clip field
 * set.
 */
#include "Framework/Core/Audio/SFX.h"

#include "Engine/Audio/AudioSystem.h"

namespace Framework::Core::Audio {

void SFX::PlaySfx(Abstraction::IAudioManager* audioManager) {
    if (soundToPlay && audioManager) audioManager->PlaySfx(soundToPlay);
}

void SFX::PlayUiSfx(Abstraction::IAudioManager* audioManager) {
    if (soundToPlay && audioManager) audioManager->PlayUiSfx(soundToPlay);
}

void SFX::LoadClip() {
    if (IsValid()) Engine::Audio::AudioSystem::Current().LoadClip(soundToPlay->clip);
}

void SFX::UnloadClip() {
    if (IsValid()) Engine::Audio::AudioSystem::Current().UnloadClip(soundToPlay->clip);
}

}  // namespace Framework::Core::Audio
