/*
 * Registers the renderer with the world pass while it is enabled, and keeps the two-way link with
 * the animator driving it. ShowFromAnimator sets that link; a later SetSprite then clears the
 * animator's shownValid through ForgetShown, which needs a driver.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/WorldSpritePass.h"

namespace Engine::Render {

SpriteRenderer::~SpriteRenderer() {
    if (!driver) return;
    driver->drives = nullptr;
    // The animator would otherwise write into freed memory at its next step.
    if (driver->spriteRenderer == this) driver->spriteRenderer = nullptr;
}

void SpriteRenderer::ShowFromAnimator(Animator& animator, Sprite* s) {
    // A renderer has one driver and an animator drives one renderer, so both old partners are
    // unlinked before the new pair is joined. A pointer left behind would outlive its target.
    if (driver != &animator) {
        if (driver) driver->drives = nullptr;
        if (animator.drives) animator.drives->driver = nullptr;
        driver = &animator;
        animator.drives = this;
    }
    sprite = s;
    animator.shownValid = true;
}

void SpriteRenderer::ForgetShown() {
    driver->shownValid = false;
}

void SpriteRenderer::OnEnabled() {
    group = GetComponentInParent<SortingGroup>();
    GetScene().App().Global<WorldSpritePass>().Add(this);
}

void SpriteRenderer::OnDisabled() {
    visible = false;
    GetScene().App().Global<WorldSpritePass>().Remove(this);
}

int SpriteRenderer::VisibleSegments() const {
    if (!segments.sprite) return 0;
    const float count = std::trunc(material.GetFloat(SegmentCount));
    const float shown = count - material.GetFloat(RemovedSegments);
    // Segment i shows while i < shown: ceil(shown) of them, never more than count.
    if (!(shown > 0)) return 0;
    return static_cast<int>(std::min(count, std::ceil(shown)));
}

bool SpriteRenderer::IsInView(const Camera& camera) const {
    const Core::Vec3 p = GetTransform().Position();
    const Core::Vec3 s = GetTransform().LossyScale();
    // A negative scale mirrors the picture but its extent stays positive.
    const float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    const float x0 = p.x - pivot.x * w, y0 = p.y - pivot.y * h;
    Core::Vec2 min, max;
    camera.VisibleWorldRect(min, max);
    // Strict comparisons: bounds that merely touch the view's edge are outside it.
    return x0 < max.x && x0 + w > min.x && y0 < max.y && y0 + h > min.y;
}

}  // namespace Engine::Render
