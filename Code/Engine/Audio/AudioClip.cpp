/*
 * Hands out one shared AudioClip per path, created under a lock on first request and kept until
 * the program ends, so equal paths give equal pointers.
 */
#include "Engine/Audio/AudioClip.h"

#include <mutex>
#include <unordered_map>

namespace Engine::Audio {

AudioClip* AudioClipLibrary::Get(const std::string& path) {
    static std::mutex lock;
    static std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
    std::lock_guard g(lock);
    auto& slot = clips[path];
    if (!slot) slot = std::make_unique<AudioClip>(path);
    return slot.get();
}

}  // namespace Engine::Audio
