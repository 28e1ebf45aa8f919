/*
 * Caches by key what the documents share. Layouts and sheets are held strongly by path, while text
 * textures are held only weakly, so the elements showing them decide how long they live. Context
 * and textures share one backend slot, which lets a texture outlive the context without touching a
 * backend that may be gone.
 */
#include "Engine/UI/UiContext.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/UiLoadError.h"

namespace Engine::UI {

TextTexture::~TextTexture() {
    if (backend && *backend && id != Render::NoTexture) (*backend)->DestroyTexture(id);
}

// Members are initialised in declaration order, so dataRoot is ready when uiRoot and text read it;
// root has been moved from by then.
UiContext::UiContext(std::filesystem::path root, Render::TextureCache* pictures, std::filesystem::path ui)
    : dataRoot(std::move(root)),
      uiRoot(ui.empty() ? dataRoot / "UI" : std::move(ui)),
      pictures(pictures),
      text(dataRoot),
      backendRef(std::make_shared<Render::IRenderBackend*>(pictures ? &pictures->Backend() : nullptr)) {}

UiContext::~UiContext() {
    // Texts still held by elements of documents that outlive us no longer free their textures.
    *backendRef = nullptr;
}

void UiContext::RegisterSprite(const std::string& name, const std::string& picturePath) {
    sprites[name] = Render::SpriteLibrary::Get(picturePath);
}

const Render::Sprite* UiContext::FindSprite(const std::string& name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

std::shared_ptr<const LayoutAsset> UiContext::LoadLayout(const std::string& path) {
    if (auto it = layouts.find(path); it != layouts.end()) return it->second;
    // A layout enters the cache only after its parse. If A includes B and B includes A, the second
    // request for A misses the cache but finds A in this list.
    if (std::find(loadingLayouts.begin(), loadingLayouts.end(), path) != loadingLayouts.end())
        throw UiLoadError(path, 0, 0, "the layout includes itself");
    std::ifstream in(uiRoot / path, std::ios::binary);
    if (!in) throw UiLoadError(path, 0, 0, "cannot read the layout");
    std::ostringstream ss;
    ss << in.rdbuf();
    loadingLayouts.push_back(path);
    // Removes the path even when Parse throws; left behind, it would make the next try look like a
    // cycle.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{loadingLayouts};
    auto layout = LayoutAsset::Parse(
        ss.str(), path, [this](const std::string& p) { return LoadLayout(p); },
        [this](const std::string& p) { return LoadStyleSheet(p); });
    layouts[path] = layout;
    return layout;
}

std::shared_ptr<const StyleSheet> UiContext::LoadStyleSheet(const std::string& path) {
    if (auto it = styleSheets.find(path); it != styleSheets.end()) return it->second;
    auto sheet = StyleSheet::Load(uiRoot / path, path);
    styleSheets[path] = sheet;
    return sheet;
}

std::shared_ptr<const TextTexture> UiContext::AcquireText(
    const std::string& key, const std::function<bool(Render::Image&, TextTexture&)>& make) {
    if (auto it = textTextures.find(key); it != textTextures.end())
        if (auto live = it->second.lock()) return live;
    auto t = std::make_shared<TextTexture>();
    t->backend = backendRef;
    Render::Image image;
    // make runs even without a backend, so sprite boxes can be filled in headless; id then stays
    // NoTexture.
    if (make(image, *t) && *backendRef) {
        t->id = (*backendRef)->CreateTexture(image);
        t->width = image.width;
        t->height = image.height;
    }
    // A result with nothing to draw is stored too, which spares another make while somebody holds
    // it.
    textTextures[key] = t;
    // Expired entries keep their keys until a sweep, which runs at the latest on the 64th insert
    // after the previous one.
    if (++insertsSinceSweep >= 64) LiveTextTextures();
    return t;
}

size_t UiContext::LiveTextTextures() {
    insertsSinceSweep = 0;
    for (auto it = textTextures.begin(); it != textTextures.end();)
        it = it->second.expired() ? textTextures.erase(it) : std::next(it);
    return textTextures.size();
}

}  // namespace Engine::UI
