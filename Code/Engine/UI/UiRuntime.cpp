/*
 * Holds the context and the document system as a pair. The system refers to the context, so it is
 * made after it and destroyed before it, on reconfiguring as well as at the end.
 */
#include "Engine/UI/UiRuntime.h"

#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::UI {

UiRuntime::UiRuntime() = default;

UiRuntime::~UiRuntime() {
    system.reset();
    context.reset();
}

UiRuntime& UiRuntime::Current() {
    return Core::Application::Current().Global<UiRuntime>();
}

void UiRuntime::Configure(std::filesystem::path dataRoot, Render::TextureCache* pictures, std::filesystem::path root) {
    // The system owns the documents, so replacing it would leave their users with dangling
    // pointers. Without documents, configuring again is allowed.
    if (system && !system->Documents().empty())
        throw std::logic_error("the UI runtime cannot be configured again while documents exist");
    // Worked out before dataRoot is moved into the context below.
    uiRoot = root.empty() ? dataRoot / "UI" : std::move(root);
    system.reset();
    context = std::make_unique<UiContext>(std::move(dataRoot), pictures, uiRoot);
    system = std::make_unique<UiSystem>(*context);
}

UiContext& UiRuntime::Context() const {
    if (!context) throw std::logic_error("the UI runtime is not configured");
    return *context;
}

UiSystem& UiRuntime::System() const {
    if (!system) throw std::logic_error("the UI runtime is not configured");
    return *system;
}

}  // namespace Engine::UI
