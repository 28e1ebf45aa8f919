#pragma once
// What the documents of one application share: the data folder, fonts and text, the picture
// cache of the render backend (none when headless without drawing), the names of inline
// sprites and text gradients, and the loaded layouts and style sheets.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Geometry.h"
#include "Engine/UI/TextEngine.h"

namespace Engine::UI {

class LayoutAsset;
class StyleSheet;

// A rasterised text, shared by every element showing the same text in the same look; its
// texture goes when the last element lets go of it.
struct TextTexture {
    struct Sprite {
        const Render::Sprite* picture;
        Rect box;  // pixels within the texture
    };
    Render::TextureId id = Render::NoTexture;
    int width = 0, height = 0;
    std::vector<Sprite> sprites;
    std::shared_ptr<Render::IRenderBackend*> backend;
    TextTexture() = default;
    TextTexture(const TextTexture&) = delete;
    TextTexture& operator=(const TextTexture&) = delete;
    ~TextTexture();
};

class UiContext {
public:
    // pictures: where textures are made; null when nothing is drawn (layout and input only).
    // Layouts and sheets are read below uiRoot (default: dataRoot/UI).
    explicit UiContext(std::filesystem::path dataRoot, Render::TextureCache* pictures = nullptr,
                       std::filesystem::path uiRoot = {});
    ~UiContext();
    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    const std::filesystem::path& DataRoot() const { return dataRoot; }
    TextEngine& Text() { return text; }
    Render::TextureCache* Pictures() const { return pictures; }

    // <sprite name="gold"> draws the picture registered under that name.
    void RegisterSprite(const std::string& name, const std::string& picturePath);
    const Render::Sprite* FindSprite(const std::string& name) const;
    // <gradient="Name"> colours its text from top to bottom.
    void RegisterGradient(const std::string& name, Core::Color top, Core::Color bottom) {
        text.RegisterGradient(name, {top, bottom});
    }

    // Layouts and sheets by path below Data/UI, loaded once each (throw UiLoadError).
    std::shared_ptr<const LayoutAsset> LoadLayout(const std::string& path);
    std::shared_ptr<const StyleSheet> LoadStyleSheet(const std::string& path);
    // A layout parsed elsewhere, served by LoadLayout under that path from now on (tests build
    // screens from layouts written in the test).
    void AddLayout(const std::string& path, std::shared_ptr<const LayoutAsset> layout) {
        layouts[path] = std::move(layout);
    }

    // The shared texture of a text (key: everything that changes its pixels); `make` fills a
    // new one's pixels and sprite boxes, returning false for nothing to draw.
    std::shared_ptr<const TextTexture> AcquireText(const std::string& key,
                                                   const std::function<bool(Render::Image&, TextTexture&)>& make);
    size_t LiveTextTextures();

private:
    std::filesystem::path dataRoot;
    std::filesystem::path uiRoot;
    Render::TextureCache* pictures;
    TextEngine text;
    std::shared_ptr<Render::IRenderBackend*> backendRef;
    std::unordered_map<std::string, const Render::Sprite*> sprites;
    std::unordered_map<std::string, std::weak_ptr<const TextTexture>> textTextures;
    size_t insertsSinceSweep = 0;
    std::unordered_map<std::string, std::shared_ptr<const LayoutAsset>> layouts;
    std::unordered_map<std::string, std::shared_ptr<const StyleSheet>> styleSheets;
    std::vector<std::string> loadingLayouts;  // include cycle detection
};

}  // namespace Engine::UI
