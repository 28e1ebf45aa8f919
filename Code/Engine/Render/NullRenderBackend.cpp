#include "Engine/Render/NullRenderBackend.h"

namespace Engine::Render {

TextureId NullRenderBackend::CreateTexture(const Image& image) {
    const TextureId id = next++;
    textures[id] = image;
    return id;
}

void NullRenderBackend::UpdateTexture(TextureId id, const Image& image) {
    auto it = textures.find(id);
    if (it != textures.end()) it->second = image;
}

void NullRenderBackend::DestroyTexture(TextureId id) { textures.erase(id); }

void NullRenderBackend::BeginFrame(Core::Color) {
    lists.clear();
    renderTarget = NoTexture;
}

void NullRenderBackend::Draw(const DrawList& list) {
    if (keepLists) lists.push_back(list);
}

const Image* NullRenderBackend::TextureImage(TextureId id) const {
    auto it = textures.find(id);
    return it == textures.end() ? nullptr : &it->second;
}

}  // namespace Engine::Render
