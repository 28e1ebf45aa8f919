/*
 * Turns points of a UI root into screen pixels, and screen pixels into world points through a
 * camera. GetScreenCoordinate shifts the point by the root's borders, lets
 * NormalizeClickEventPosition make a share of it, and scales that by the document's screen size.
 */
#include "Game/Core.UI/Utils/UiDocumentExtensions.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Element.h"

namespace Game::Core::UI::Utils {

using Engine::Core::Vec2;
using Engine::Core::Vec3;

Vec3 UiDocumentExtensions::ScreenPosToWorldPos(Vec2 screenPos, const Engine::Render::Camera* camera, float zDepth) {
    if (!camera)
        if (auto* app = Engine::Core::Application::TryCurrent()) camera = Engine::Render::FindMainCamera(*app);
    if (!camera || !std::isfinite(screenPos.x) || !std::isfinite(screenPos.y)) return {};
    return camera->ScreenToWorldPoint({screenPos.x, screenPos.y, zDepth});
}

Vec2 UiDocumentExtensions::NormalizeClickEventPosition(Vec2 p, const Engine::UI::Element* root) {
    if (!root) return {};
    const Engine::UI::Rect& b = root->WorldBound();
    const float w = b.width + b.x, h = b.height + b.y;
    // With a root at 0,0 of 400 by 200, the point (100, 50) gives (0.25, 0.75): y is flipped
    // because UI coordinates run downwards.
    return {w != 0 ? p.x / w : 0.0f, h != 0 ? 1.0f - p.y / h : 0.0f};
}

Vec2 UiDocumentExtensions::GetScreenCoordinate(Vec2 clickPosition, const Engine::UI::Element* root) {
    if (!root) return {};
    const auto& style = root->Resolved();
    const Vec2 inside{clickPosition.x + style.borderWidth[Engine::UI::Left],
                      clickPosition.y + style.borderWidth[Engine::UI::Top]};
    const Vec2 n = NormalizeClickEventPosition(inside, root);
    const Engine::UI::Document* doc = root->GetDocument();
    // A root that belongs to no document has no screen size, so the result is (0, 0).
    const float sw = doc ? static_cast<float>(doc->ScreenWidth()) : 0.0f;
    const float sh = doc ? static_cast<float>(doc->ScreenHeight()) : 0.0f;
    return {n.x * sw, n.y * sh};
}

}  // namespace Game::Core::UI::Utils
