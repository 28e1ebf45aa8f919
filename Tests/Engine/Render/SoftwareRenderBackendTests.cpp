// The off-screen software backend turns draw lists into known pixels, the same every time.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Render;

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Rgba& p) {
    return o << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

Rgba At(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A 64x64 frame: red square, a clipped green band, half-transparent white over black, and a
// 2x2 texture stretched over a 16x16 square.
Image RenderScene(SoftwareRenderBackend& backend) {
    Image checker;
    checker.width = checker.height = 2;
    checker.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureId tex = backend.CreateTexture(checker);

    DrawList list;
    list.SetState(NoTexture, {});
    list.AddRect(4, 4, 16, 16, Color{1, 0, 0, 1});
    list.SetState(NoTexture, ClipRect{32, 0, 8, 64});
    list.AddRect(24, 24, 32, 8, Color{0, 1, 0, 1});  // only x in [32, 40) shows
    list.SetState(NoTexture, {});
    list.AddRect(4, 40, 16, 16, Color{1, 1, 1, 0.5f});
    list.SetState(tex, {});
    list.AddQuad({40, 40}, {56, 40}, {56, 56}, {40, 56}, Color::White());

    backend.BeginFrame(Color::Black());
    backend.Draw(list);
    backend.EndFrame();
    Image out;
    EXPECT_TRUE(backend.ReadPixels(out));
    return out;
}

}  // namespace

TEST(SoftwareRenderBackend, DrawsRectsClipsBlendsAndSamplesTextures) {
    SoftwareRenderBackend backend(64, 64);
    const Image img = RenderScene(backend);
    ASSERT_EQ(img.width, 64);
    EXPECT_EQ(At(img, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(img, 2, 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(img, 35, 28), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(img, 28, 28), (Rgba{0, 0, 0, 255}));  // outside the clip
    EXPECT_EQ(At(img, 44, 28), (Rgba{0, 0, 0, 255}));
    const Rgba half = At(img, 10, 48);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.r, half.b);
    // The texture's four texels land in the four quarters of its square.
    EXPECT_EQ(At(img, 43, 43), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(img, 52, 43), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(img, 43, 52), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(img, 52, 52), (Rgba{255, 255, 255, 255}));
}

TEST(SoftwareRenderBackend, TheSameDrawListGivesTheSamePixels) {
    SoftwareRenderBackend a(64, 64), b(64, 64);
    EXPECT_EQ(RenderScene(a).rgba, RenderScene(b).rgba);
    EXPECT_EQ(RenderScene(a).rgba, RenderScene(a).rgba);
}

TEST(SoftwareRenderBackend, RenderTargetsCatchDrawingAndScreenshotsAreWritten) {
    SoftwareRenderBackend backend(32, 32);
    const TextureId target =
        backend.CreateRenderTarget({8, 8, ColorFormat::R8G8B8A8_UNorm, DepthStencilFormat::D24_UNorm});
    ASSERT_NE(target, NoTexture);
    EXPECT_FALSE(backend.SupportsDepthStencilFormat(DepthStencilFormat::D24_UNorm_S8_UInt));
    EXPECT_FALSE(backend.SupportsColorFormat(ColorFormat::R16G16B16A16_SFloat));

    backend.BeginFrame(Color::Black());
    ASSERT_TRUE(backend.SetRenderTarget(target));
    backend.Clear(Color{0, 0, 1, 1});
    ASSERT_TRUE(backend.SetRenderTarget(NoTexture));
    DrawList list;
    list.SetState(target, {});
    list.AddQuad({0, 0}, {16, 0}, {16, 16}, {0, 16}, Color::White());
    backend.Draw(list);
    backend.EndFrame();

    const TestSupport::TempFolder folder{"academy-software-backend"};
    const auto file = folder / "screen.png";
    std::string error;
    ASSERT_TRUE(backend.SaveScreenshot(file, error)) << error;
    Image saved;
    ASSERT_TRUE(ImageLoader::Load(file, saved, error)) << error;
    std::filesystem::remove(file);
    EXPECT_EQ(At(saved, 8, 8), (Rgba{0, 0, 255, 255}));  // the target's blue, drawn on the screen
    EXPECT_EQ(At(saved, 24, 24), (Rgba{0, 0, 0, 255}));
}
