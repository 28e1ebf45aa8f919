/*
 * Checks the camera's tuning once it is loaded and throws at the first field that breaks a rule.
 */
#include "Game/Core/Camera/CameraSettings.h"

#include <cmath>

#include "Engine/Assets/LoadError.h"

namespace Game::Core::Camera {

void CameraSettings::OnLoaded() {
    const auto fail = [&](const char* field, const char* message) {
        throw Engine::Assets::LoadError(SourceFile(), AssetName(), field, message);
    };
    // The conditions are written as negated comparisons so that NaN, for which each comparison is
    // false, fails as well. The order matters: zoomMin is proved before zoomMax is measured
    // against it, and both before defaultZoom.
    if (!(zoomMin > 0) || !std::isfinite(zoomMin)) fail("zoomMin", "the closest zoom must be above 0");
    if (!(zoomMax >= zoomMin) || !std::isfinite(zoomMax)) fail("zoomMax", "the widest zoom must not be below zoomMin");
    if (!(defaultZoom >= zoomMin && defaultZoom <= zoomMax))
        fail("defaultZoom", "must lie between zoomMin and zoomMax");
    if (!(damping >= 0)) fail("damping", "must not be negative");
    if (!(dampingTransition >= 0)) fail("dampingTransition", "must not be negative");
    if (!(moveTransitionDuration >= 0)) fail("moveTransitionDuration", "must not be negative");
    if (!(zoomTransitionDuration >= 0)) fail("zoomTransitionDuration", "must not be negative");
    if (!std::isfinite(zoomSensitivity)) fail("zoomSensitivity", "must be a number");
    if (!std::isfinite(defaultMoveSensitivity)) fail("defaultMoveSensitivity", "must be a number");
}

}  // namespace Game::Core::Camera
