#pragma once
// The UI documents of one application (Application::Global<UiRuntime>()): the shared context
// (fonts, text, pictures, layouts and sheets) and the system that orders the documents and
// routes input to them. The academy configures it once, before the first scene is made, with
// the data folder and the picture cache of its render backend (none when nothing is drawn);
// tests configure it with their own. Scene components (UiDocument) make their documents here.
#include <filesystem>
#include <memory>

namespace Engine::Render {
class TextureCache;
}

namespace Engine::UI {

class UiContext;
class UiSystem;

class UiRuntime {
public:
    UiRuntime();
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    static UiRuntime& Current();

    // Layouts, sheets and panel files are read below uiRoot (default: dataRoot/UI). Throws
    // std::logic_error when documents made with an earlier configuration still exist.
    void Configure(std::filesystem::path dataRoot, Render::TextureCache* pictures = nullptr,
                   std::filesystem::path uiRoot = {});
    bool IsConfigured() const { return context != nullptr; }
    const std::filesystem::path& UiRoot() const { return uiRoot; }

    // Both throw std::logic_error before Configure.
    UiContext& Context() const;
    UiSystem& System() const;

private:
    std::filesystem::path uiRoot;
    std::unique_ptr<UiContext> context;
    std::unique_ptr<UiSystem> system;  // destroyed before the context its documents use
};

}  // namespace Engine::UI
