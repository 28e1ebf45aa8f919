/*
 * Tests a click against several pictures in turn, borrowing the box that SpriteClickListener
 * computes for a single one.
 */
#include "Game/Core/Clickable/MultiSpriteClickListener.h"

#include "Game/Core/Clickable/SpriteClickListener.h"

namespace Game::Core::Clickable {

bool MultiSpriteClickListener::IsMatch(Engine::Core::Vec3 clickPosition) {
    for (const auto* r : spriteRenderers) {
        if (!r) continue;
        const Engine::Core::Bounds b = SpriteClickListener::SpriteBounds(*r);
        // The click is given the box's own z, so only x and y decide.
        if (b.Contains({clickPosition.x, clickPosition.y, b.center.z})) return true;
    }
    return false;
}

}  // namespace Game::Core::Clickable
