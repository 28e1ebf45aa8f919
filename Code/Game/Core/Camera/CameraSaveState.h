#pragma once
// The camera's save record "CameraController": its zoom (an orthographic size) and the
// position of the point it follows, written as {"x", "y", "z"} like every saved 3-vector.
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Storage/JsonRecord.h"

namespace Game::Core::Camera {

struct CameraSaveState {
    float zoom = 0;
    Engine::Core::Vec3 position{};

    template <class V>
    void Save(V& v) {
        v("zoom", zoom)("position", position);
    }
};

// The record's text forms, found by the save service through argument-dependent lookup.
inline std::string ToSaveJson(const CameraSaveState& s) {
    return Engine::Storage::ToSaveJson(s);
}
inline bool FromSaveJson(const std::string& json, CameraSaveState& out) {
    return Engine::Storage::FromSaveJson(json, out);
}

}  // namespace Game::Core::Camera
