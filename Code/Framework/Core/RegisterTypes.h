#pragma once
namespace Framework::Core {
// Registers the framework's component and asset types with the type registry.
void RegisterTypes();
}  // namespace Framework::Core
