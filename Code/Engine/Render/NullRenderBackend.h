#pragma once
// Draws nothing; keeps the draw lists of the current frame so tests can read what would be
// drawn, and counts textures.
#include <unordered_map>
#include <unordered_set>

#include "Engine/Render/IRenderBackend.h"

namespace Engine::Render {

class NullRenderBackend final : public IRenderBackend {
public:
    NullRenderBackend(int width = 720, int height = 1280) : width(width), height(height) {}
    void Resize(int w, int h) {
        width = w;
        height = h;
    }

    int Width() const override { return width; }
    int Height() const override { return height; }
    TextureId CreateTexture(const Image& image) override;
    void UpdateTexture(TextureId id, const Image& image) override;
    void UpdateTextureRegion(TextureId id, int x, int y, const Image& pixels) override;
    void DestroyTexture(TextureId id) override;
    void BeginFrame(Core::Color clearColor) override;
    void Draw(const DrawList& list) override;
    void EndFrame() override { ++frames; }

    // Every list drawn since BeginFrame, copied (only the null backend keeps them).
    const std::vector<DrawList>& FrameLists() const { return lists; }
    size_t TextureCount() const { return textures.size(); }
    const Image* TextureImage(TextureId id) const;
    uint64_t Frames() const { return frames; }
    // Tests can switch off the copying of draw lists (benchmarks measure emission only).
    void SetKeepLists(bool keep) { keepLists = keep; }

    // Every format is supported until a test says otherwise.
    bool SupportsColorFormat(ColorFormat f) const override { return !colorLimited || colors.count(f) > 0; }
    bool SupportsDepthStencilFormat(DepthStencilFormat f) const override {
        return !depthLimited || depths.count(f) > 0;
    }
    void SetSupportedColorFormats(std::initializer_list<ColorFormat> formats) {
        colorLimited = true;
        colors = {formats.begin(), formats.end()};
    }
    void SetSupportedDepthStencilFormats(std::initializer_list<DepthStencilFormat> formats) {
        depthLimited = true;
        depths = {formats.begin(), formats.end()};
    }
    bool SetRenderTarget(TextureId target) override {
        if (target != NoTexture && !textures.count(target)) return false;
        renderTarget = target;
        return true;
    }
    TextureId RenderTarget() const { return renderTarget; }

private:
    int width, height;
    TextureId next = 1;
    std::unordered_map<TextureId, Image> textures;
    std::vector<DrawList> lists;
    uint64_t frames = 0;
    bool keepLists = true;
    bool colorLimited = false, depthLimited = false;
    std::unordered_set<ColorFormat> colors;
    std::unordered_set<DepthStencilFormat> depths;
    TextureId renderTarget = NoTexture;
};

}  // namespace Engine::Render
