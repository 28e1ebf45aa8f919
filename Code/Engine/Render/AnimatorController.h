#pragma once
// Clip data for animators (filled in with the animator).
namespace Engine::Render {
class AnimatorController;
}
