#pragma once
// The backend the running application draws with (Application::Global<RenderDevice>()), for
// components that make drawing resources outside a draw, such as the effects camera's render
// texture. The main loop sets it when it makes its backend; until then (headless runs, tests
// that set none) it is a null backend that supports every render-texture format.
#include "Engine/Render/NullRenderBackend.h"

namespace Engine::Render {

class RenderDevice {
public:
    // The device of Application::Current().
    static RenderDevice& Current();

    IRenderBackend& Backend() { return backend ? *backend : fallback; }
    // Not owned; null goes back to the null backend.
    void SetBackend(IRenderBackend* b) { backend = b; }

private:
    IRenderBackend* backend = nullptr;
    NullRenderBackend fallback;
};

}  // namespace Engine::Render
