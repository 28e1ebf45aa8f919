/*
 * Looks up the running application's own RenderDevice anew on each call.
 */
#include "Engine/Render/RenderDevice.h"

#include "Engine/Core/Application.h"

namespace Engine::Render {

RenderDevice& RenderDevice::Current() {
    return Core::Application::Current().Global<RenderDevice>();
}

}  // namespace Engine::Render
