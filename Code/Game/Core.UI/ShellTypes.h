#pragma once
// The shell's types for the registries: scene components and data assets by their scene-file
// names, and the custom elements layouts declare.
namespace Engine::Assets {
class TypeRegistry;
}

namespace Game::Core::UI {

void RegisterShellTypes(Engine::Assets::TypeRegistry& registry);

}  // namespace Game::Core::UI
