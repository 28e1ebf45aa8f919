/*
 * Stands in for a real renderer by keeping textures as images in memory and recording draw lists.
 * Ids count up from 1, leaving 0 for NoTexture, and updates to unknown ids do nothing.
 */
#include "Engine/Render/NullRenderBackend.h"

#include <cstring>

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

void NullRenderBackend::UpdateTextureRegion(TextureId id, int x, int y, const Image& pixels) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    Image& t = it->second;
    // A region that sticks out is dropped whole, not cropped: in a texture 64 wide, 4 pixels fit
    // at x = 60 but not at 61.
    if (x < 0 || y < 0 || x + pixels.width > t.width || y + pixels.height > t.height) return;
    const size_t row = static_cast<size_t>(pixels.width) * 4;
    for (int r = 0; r < pixels.height; ++r)
        std::memcpy(t.rgba.data() + (static_cast<size_t>(y + r) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4,
                    pixels.rgba.data() + static_cast<size_t>(r) * row, row);
}

void NullRenderBackend::DestroyTexture(TextureId id) { textures.erase(id); }

void NullRenderBackend::BeginFrame(Core::Color) {
    // Each frame starts with no recorded lists and with the screen as its target.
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
