/*
 * Hit-tests one picture: SpriteBounds turns its size, scale and pivot into a world box, and both
 * match methods take their extents from it.
 */
#include "Game/Core/Clickable/SpriteClickListener.h"

#include <cmath>

#include "Engine/Core/Transform.h"

namespace Game::Core::Clickable {

Engine::Core::Bounds SpriteClickListener::SpriteBounds(const Engine::Render::SpriteRenderer& r) {
    const Engine::Core::Vec3 p = r.GetTransform().Position();
    const Engine::Core::Vec3 s = r.GetTransform().LossyScale();
    // A mirrored picture has a negative scale; fabs keeps the box's size positive.
    const float w = r.Size().x * std::fabs(s.x), h = r.Size().y * std::fabs(s.y);
    const Engine::Core::Vec2 pivot = r.Pivot();
    // The pivot is a fraction of the size: a picture 2 wide at x 10 with pivot 0 gets its centre
    // at 10 + 0.5 * 2 = 11.
    return {{p.x + (0.5f - pivot.x) * w, p.y + (0.5f - pivot.y) * h, p.z}, {w, h, 0}};
}

bool SpriteClickListener::IsMatch(Engine::Core::Vec3 clickPosition) {
    if (!spriteRenderer) return false;
    const Engine::Core::Bounds b = SpriteBounds(*spriteRenderer);
    return b.Contains({clickPosition.x, clickPosition.y, b.center.z});
}

bool SpriteClickListener::IsMatchIgnoreZ(Engine::Core::Vec3 position) const {
    if (!spriteRenderer) return false;
    const Engine::Core::Bounds b = SpriteBounds(*spriteRenderer);
    const Engine::Core::Vec3 at = spriteRenderer->GetTransform().Position();
    return std::fabs(position.x - at.x) < b.size.x * 0.5f && std::fabs(position.y - at.y) < b.size.y * 0.5f;
}

}  // namespace Game::Core::Clickable
