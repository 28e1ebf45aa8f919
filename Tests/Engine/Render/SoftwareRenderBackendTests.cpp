// The off-screen software backend turns draw lists into known pixels, the same every time.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Render;

namespace {

// Channels are ints rather than bytes so that gtest prints them as numbers and sums stay exact:
// white adds up to 765, which a byte could not hold.
struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Lets gtest print both colours when a comparison fails. It sits in the same namespace as Rgba, so
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Rgba& p) {
    return o << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// Reads one pixel from tightly packed rows of four bytes, counted from the top-left. In a 64-wide
// image (10, 10) starts at byte (10 * 64 + 10) * 4 = 2600. Nothing checks the range, so x and y
// must lie inside the image.
Rgba At(const Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// A 64x64 frame: red square, a clipped green band, half-transparent white over black, and a
// 2x2 texture stretched over a 16x16 square.
Image RenderScene(SoftwareRenderBackend& backend) {
    Image checker;
    checker.width = checker.height = 2;
    // Row by row from the top: red, green, then blue, white. Four different texels make a swapped
    // or mirrored axis show up.
    checker.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const TextureId tex = backend.CreateTexture(checker);

    DrawList list;
    list.SetState(NoTexture, {});
    list.AddRect(4, 4, 16, 16, Color{1, 0, 0, 1});
    list.SetState(NoTexture, ClipRect{32, 0, 8, 64});
    list.AddRect(24, 24, 32, 8, Color{0, 1, 0, 1});  // only x in [32, 40) shows
    // Lifts the clip again. Left in place, [32, 40) would hide both squares that follow, at x 4 to
    // 20 and 40 to 56.
    list.SetState(NoTexture, {});
    list.AddRect(4, 40, 16, 16, Color{1, 1, 1, 0.5f});
    list.SetState(tex, {});
    list.AddQuad({40, 40}, {56, 40}, {56, 56}, {40, 56}, Color::White());

    backend.BeginFrame(Color::Black());
    backend.Draw(list);
    backend.EndFrame();
    Image out;
    // An ASSERT_ macro returns without a value, so it cannot be used in a function that returns an
    // Image.
    EXPECT_TRUE(backend.ReadPixels(out));
    return out;
}

}  // namespace

TEST(SoftwareRenderBackend, DrawsRectsClipsBlendsAndSamplesTextures) {
    SoftwareRenderBackend backend(64, 64);
    const Image img = RenderScene(backend);
    // Fatal, because At would index wrongly in an image of another width.
    ASSERT_EQ(img.width, 64);
    EXPECT_EQ(At(img, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(img, 2, 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(img, 35, 28), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(img, 28, 28), (Rgba{0, 0, 0, 255}));  // outside the clip
    // Columns 28 and 44 both lie inside the band (24 to 56), one on each side of the clip, so both
    // clip edges are tested.
    EXPECT_EQ(At(img, 44, 28), (Rgba{0, 0, 0, 255}));
    const Rgba half = At(img, 10, 48);
    // Half of 255 is 127.5; the tolerance leaves the rounding to the backend.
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
    // The same backend again, which by now holds textures from earlier calls: RenderScene creates
    // a new one each time and releases none. Neither they nor the previous frame may change the
    // result.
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
    // Back to the screen before the target is used as a texture. The blue clear must have stayed
    // in the target, which the black pixel at (24, 24) confirms at the end.
    ASSERT_TRUE(backend.SetRenderTarget(NoTexture));
    DrawList list;
    list.SetState(target, {});
    // Stretches the 8 x 8 target over the screen's top-left 16 x 16 pixels, so (8, 8) is inside
    // and (24, 24) outside.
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

// A picture mirrored by its texture coordinates (the world's flipped actors) is drawn mirrored,
// not dropped, in either direction and tinted, on its own or among plain quads of one batch.
TEST(SoftwareRenderBackend, MirroredQuadsAreDrawnMirrored) {
    Image checker;
    checker.width = checker.height = 2;
    checker.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // uv0 belongs to the quad's top-left corner and uv1 to its bottom-right, so a larger value in
    // uv0 mirrors that axis. With {1, 0} and {0, 1} the top-left shows the top-right texel, green,
    // and the bottom-right shows blue.
    struct Case {
        const char* what;
        Vec2 uv0, uv1;
        Rgba topLeft, bottomRight;
    };
    const Case cases[] = {
        {"as it is", {0, 0}, {1, 1}, {255, 0, 0, 255}, {255, 255, 255, 255}},
        {"left to right", {1, 0}, {0, 1}, {0, 255, 0, 255}, {0, 0, 255, 255}},
        {"top to bottom", {0, 1}, {1, 0}, {0, 0, 255, 255}, {0, 255, 0, 255}},
        {"both ways", {1, 1}, {0, 0}, {255, 255, 255, 255}, {255, 0, 0, 255}},
        {"a page's corner, left to right", {0.5f, 0}, {0, 0.5f}, {0, 255, 0, 255}, {0, 0, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoftwareRenderBackend backend(64, 64);
        // The page case reads the top-left quarter of a 4 x 4 page that holds the checker there.
        const bool page = c.uv0.x == 0.5f || c.uv1.x == 0.5f;
        Image texture = checker;
        if (page) {
            texture.width = texture.height = 4;
            // Everything outside the corner stays transparent black, so sampling beyond the
            // picture's part of the page would change the colours.
            texture.rgba.assign(4 * 4 * 4, 0);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x)
                    for (int k = 0; k < 4; ++k)
                        texture.rgba[(static_cast<size_t>(y) * 4 + x) * 4 + k] = checker.rgba[(static_cast<size_t>(y) * 2 + x) * 4 + k];
        }
        const TextureId tex = backend.CreateTexture(texture);
        DrawList list;
        list.SetState(tex, {});
        // The unmirrored neighbour, with the same texture and state as the two quads after it. On
        // the page, 0.5 is two of four texels, exactly the checker.
        list.AddQuad({0, 0}, {16, 0}, {16, 16}, {0, 16}, Color::White(), {0, 0}, page ? Vec2{0.5f, 0.5f} : Vec2{1, 1});
        // At fractional places, as the world's sprites mostly are.
        list.AddQuad({40.3f, 40.6f}, {56.3f, 40.6f}, {56.3f, 56.6f}, {40.3f, 56.6f}, Color::White(), c.uv0, c.uv1);
        list.AddQuad({20, 40}, {36, 40}, {36, 56}, {20, 56}, Color{1, 1, 1, 0.5f}, c.uv0, c.uv1);
        backend.BeginFrame(Color::Black());
        backend.Draw(list);
        backend.EndFrame();
        Image out;
        ASSERT_TRUE(backend.ReadPixels(out));
        EXPECT_EQ(At(out, 3, 3), (Rgba{255, 0, 0, 255})) << "the plain quad beside it";
        EXPECT_EQ(At(out, 43, 43), c.topLeft);
        EXPECT_EQ(At(out, 52, 52), c.bottomRight);
        // Three pixels into the tinted quad on both axes, so it shows the same texel as topLeft.
        const Rgba faded = At(out, 23, 23 + 20);
        // Over black, half opacity halves the sum: 255 gives 127 and white's 765 gives 382. The
        // tolerance of 6 allows 2 for each channel.
        EXPECT_NEAR(faded.r + faded.g + faded.b, (c.topLeft.r + c.topLeft.g + c.topLeft.b) / 2, 6) << "tinted half";
    }
}
