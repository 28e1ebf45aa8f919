/*
 * Keeps audio sources on child objects of one parent and tracks those in use beside the engine's
 * object pool. Get records a source in the used list, and Release or the scanning routine takes it
 * off again before the inner pool's release hook stops and deactivates it. Initialize works on the
 * inner pool directly, so warming up leaves the used list empty.
 */
#include "Framework/Core/Audio/AudioSourcePool.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Framework::Core::Audio {

using Engine::Audio::AudioSource;

AudioSourcePool::AudioSourcePool(Engine::Core::Transform& parent, int32_t capacity)
    : capacity(capacity), parent(&parent) {
    Engine::Core::ObjectPool<AudioSource*>::Hooks hooks;
    hooks.create = [this] { return Create(); };
    hooks.onGet = [](AudioSource*& s) { s->Object().SetActive(true); };
    hooks.onRelease = [](AudioSource*& s) {
        s->Stop();
        s->SetClip(nullptr);
        s->Object().SetActive(false);
    };
    hooks.onDestroy = [this](AudioSource*& s) {
        // When the pool goes with its owner, the scene is taking the sources' objects itself.
        if (!closing) s->Object().GetScene().Destroy(s->Object());
    };
    pool = std::make_unique<Engine::Core::ObjectPool<AudioSource*>>(std::move(hooks), true, 10, 10000);
}

AudioSourcePool::~AudioSourcePool() {
    // Set before the reset, because the destroy hook reads it to decide whether to destroy the
    // objects.
    closing = true;
    pool.reset();
}

AudioSource* AudioSourcePool::Create() {
    Engine::Core::SceneObject& owner = parent->Object();
    Engine::Core::SceneObject& o =
        owner.GetScene().CreateObject("$Audio Source " + std::to_string(audioSourceCount++), &owner);
    auto& source = o.AddComponent<AudioSource>();
    o.SetActive(false);
    return &source;
}

void AudioSourcePool::Initialize() {
    std::vector<AudioSource*> made;
    made.reserve(static_cast<size_t>(std::max(capacity, 0)));
    // All sources are taken before the first is returned; releasing inside this loop would let the
    // pool hand out the same idle source again instead of making a new one.
    for (int32_t i = 0; i < capacity; ++i) made.push_back(pool->Get());
    for (AudioSource* s : made) pool->Release(s);
    usedAudioSources.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

AudioSource* AudioSourcePool::Get() {
    AudioSource* s = pool->Get();
    usedAudioSources.push_back(s);
    return s;
}

Engine::Core::PooledObject<AudioSource*> AudioSourcePool::Get(AudioSource*& source) {
    source = Get();
    // Passes this object rather than the inner pool, so that the return also goes through the used
    // list.
    return Engine::Core::PooledObject<AudioSource*>(this, source);
}

void AudioSourcePool::Release(AudioSource* source) {
    if (!source) return;
    // A source handed back directly leaves the used list, so the scan never returns it twice.
    if (auto it = std::find(usedAudioSources.begin(), usedAudioSources.end(), source); it != usedAudioSources.end())
        usedAudioSources.erase(it);
    pool->Release(source);
}

void AudioSourcePool::Clear() {
    pool->Clear();
}

int AudioSourcePool::CountInactive() const {
    return pool->CountInactive();
}

Engine::Core::Routine AudioSourcePool::ReleaseAudioSourcesRoutine(float interval) {
    for (;;) {
        co_await Engine::Core::WaitSeconds{interval};
        // Walking down means an erase at i moves only entries already visited. With five sources
        // of which 3 and 1 are silent, 3 is returned in this frame and 1 in the next.
        for (size_t i = usedAudioSources.size(); i-- > 0;) {
            if (i >= usedAudioSources.size()) continue;  // the list shrank while waiting
            AudioSource* s = usedAudioSources[i];
            if (s->IsPlaying()) continue;
            usedAudioSources.erase(usedAudioSources.begin() + static_cast<std::ptrdiff_t>(i));
            pool->Release(s);
            co_await Engine::Core::NextFrame{};
        }
    }
}

}  // namespace Framework::Core::Audio
