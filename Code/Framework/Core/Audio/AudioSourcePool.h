#pragma once
// The audio service's sources: inactive scene objects "$Audio Source {n}" under a parent, each
// with an AudioSource, taken (activated) to play a sound and returned (stopped, clip cleared,
// deactivated) by a scan every few seconds that finds them silent, one per frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Routine.h"

namespace Engine::Core {
class Transform;
}

namespace Framework::Core::Audio {

class AudioSourcePool final : public Engine::Core::IObjectPool<Engine::Audio::AudioSource*> {
public:
    AudioSourcePool(Engine::Core::Transform& parent, int32_t capacity);
    ~AudioSourcePool() override;

    // Makes `capacity` sources and returns them all, so the pool starts with that many idle.
    void Initialize();
    // Also records the source as used, until the scan returns it.
    Engine::Audio::AudioSource* Get() override;
    Engine::Core::PooledObject<Engine::Audio::AudioSource*> Get(Engine::Audio::AudioSource*& source);
    void Release(Engine::Audio::AudioSource* source) override;
    void Clear() override;
    int CountInactive() const override;

    // For the life of its owner: every `interval` seconds of game time, walks the used sources
    // from the last to the first and returns each silent one, going on with the next lower
    // index in the next frame.
    Engine::Core::Routine ReleaseAudioSourcesRoutine(float interval);

    const std::vector<Engine::Audio::AudioSource*>& UsedAudioSources() const { return usedAudioSources; }
    uint32_t AudioSourceCount() const { return audioSourceCount; }

private:
    Engine::Audio::AudioSource* Create();

    std::unique_ptr<Engine::Core::ObjectPool<Engine::Audio::AudioSource*>> pool;
    int32_t capacity;
    Engine::Core::Transform* parent;
    std::vector<Engine::Audio::AudioSource*> usedAudioSources;
    uint32_t audioSourceCount = 0;
    bool closing = false;
};

}  // namespace Framework::Core::Audio
