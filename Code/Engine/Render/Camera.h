#pragma once
// A camera that converts positions between world, screen and viewport (filled in with the renderer).
namespace Engine::Render {
class Camera;
}
