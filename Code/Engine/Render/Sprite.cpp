/*
 * Makes one Sprite per exact path string, under a lock, and keeps it until the program exits.
 */
#include "Engine/Render/Sprite.h"

#include <mutex>
#include <unordered_map>

namespace Engine::Render {

Sprite* SpriteLibrary::Get(const std::string& path) {
    static std::mutex lock;
    // A rehash moves the unique_ptrs, not the sprites, so pointers handed out earlier stay valid.
    static std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    std::lock_guard g(lock);
    auto& slot = sprites[path];
    if (!slot) slot = std::make_unique<Sprite>(path);
    return slot.get();
}

}  // namespace Engine::Render
