#pragma once
// The camera's tuning (Data/Assets/Camera): where the pan bounds start and how many cells they
// span, the pan and zoom sensitivities, the zoom range and default (orthographic sizes: half
// the visible height in world units), the follow dampings, the transition times and where a
// first start puts the camera.
#include <cstdint>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"

namespace Game::Core::Camera {

// The tuning itself; the controller keeps its own copy, taken from its settings asset when there
// is one.
struct CameraTuning {
    Engine::Core::Vec3Int startPosition{};
    uint32_t width = 10;
    uint32_t height = 10;
    float defaultMoveSensitivity = 3;
    float damping = 0.2f;
    float dampingTransition = 0.8f;
    float moveTransitionDuration = 0.3f;
    float defaultZoom = 8;
    float zoomMin = 1;
    float zoomMax = 10;
    float zoomSensitivity = 5;
    float zoomTransitionDuration = 0.3f;
    Engine::Core::Vec3 startingCameraPosition{};
};

class CameraSettings : public Engine::Assets::DataAsset, public CameraTuning {
public:
    template <class V>
    void Fields(V& v) {
        v("startPosition", startPosition)("width", width)("height", height)("defaultMoveSensitivity",
                                                                            defaultMoveSensitivity)("damping", damping)(
            "dampingTransition", dampingTransition)("moveTransitionDuration", moveTransitionDuration)(
            "defaultZoom", defaultZoom)("zoomMin", zoomMin)("zoomMax", zoomMax)("zoomSensitivity", zoomSensitivity)(
            "zoomTransitionDuration", zoomTransitionDuration)("startingCameraPosition", startingCameraPosition);
    }

    // Throws Engine::Assets::LoadError for an empty or inverted zoom range, a default outside
    // it, or a negative time or damping.
    void OnLoaded() override;
};

}  // namespace Game::Core::Camera
