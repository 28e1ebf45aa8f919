#pragma once
// Conversions between positions in a UI document and on the screen or in the world, for the
// effects that fly from the world into an element.
#include "Engine/Core/Math.h"

namespace Engine::Render {
class Camera;
}
namespace Engine::UI {
class Element;
}

namespace Game::Core::UI::Utils {

class UiDocumentExtensions {
public:
    UiDocumentExtensions() = delete;
    // The world point of a screen point at that depth; the main camera when none is given, and
    // the origin without a camera or with a coordinate that is not a finite number.
    static Engine::Core::Vec3 ScreenPosToWorldPos(Engine::Core::Vec2 screenPos, const Engine::Render::Camera* camera,
                                                  float zDepth);
    // A point in the root element's coordinates as screen pixels (y up), its left and top
    // borders counted in.
    static Engine::Core::Vec2 GetScreenCoordinate(Engine::Core::Vec2 clickPosition, const Engine::UI::Element* root);
    // The same point as a share of the root element, y running upwards; a root of no size
    // gives 0 on that axis.
    static Engine::Core::Vec2 NormalizeClickEventPosition(Engine::Core::Vec2 clickPosition,
                                                          const Engine::UI::Element* root);
};

}  // namespace Game::Core::UI::Utils
