// What the sprite UI emits: rectangles in draw-list pixels, group alpha, the turn's squash,
// the inverted mask's four bands, and text through SDL2_ttf.
#include <filesystem>

#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/FontLibrary.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/InvertedMaskImage.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "SpriteUIFixture.h"

using namespace SpriteUITest;
using Engine::Render::DrawList;

namespace {

class DrawTest : public SpriteUIFixture {
protected:
    // Emits one frame at the fixture's screen size. The list is reused, so vertices or batches
    // held from an earlier call are no longer valid after the next one.
    const DrawList& Emit() {
        list.Clear();
        SpriteUISystem::Current().Emit(list, textures, 500, 1000);
        return list;
    }
    // Declared before the cache, which is built from it; members are initialised in this order.
    Engine::Render::NullRenderBackend backend{500, 1000};
    Engine::Render::TextureCache textures{backend, ACADEMY_SOURCE_DATA};
    DrawList list;
};

}  // namespace

TEST_F(DrawTest, RectanglesLandInPixelsFromTheTopLeftWithTheirColourAndGroupAlpha) {
    SceneObject& panel = Add("panel", {{0, 1}, {0, 1}, {0, 1}, {100, -100}, {200, 100}});  // top-left corner
    auto& image = panel.AddComponent<Image>();
    image.SetColor({1, 0, 0, 0.8f});
    panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    const auto& v = Emit().Vertices();
    ASSERT_EQ(v.size(), 4u);
    // Canvas (100, 1900)..(300, 1800) at scale 0.5 on a 1000 pixel high screen.
    EXPECT_NEAR(v[0].position.x, 50, 1e-3f);
    // Canvas y counts up and draw-list y counts down: the top edge at 1900 units is 950 pixels
    // from the bottom, hence 50 from the top.
    EXPECT_NEAR(v[0].position.y, 50, 1e-3f);
    // Vertex 2 is the corner opposite vertex 0, here the bottom right.
    EXPECT_NEAR(v[2].position.x, 150, 1e-3f);
    EXPECT_NEAR(v[2].position.y, 100, 1e-3f);
    // The image's own 0.8 times the group's 0.5.
    EXPECT_NEAR(v[0].color.a, 0.4f, 1e-5f);
    // An image without a picture is a plain coloured quad and needs no texture.
    EXPECT_EQ(list.Batches()[0].texture, Engine::Render::NoTexture);

    panel.GetComponent<CanvasGroup>()->SetAlpha(0);  // fully faded: nothing to draw
    EXPECT_TRUE(Emit().Vertices().empty());
}

TEST_F(DrawTest, ATurnedCardIsDrawnSquashedAboutItsPivot) {
    SceneObject& card = Add("card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 300}});
    card.AddComponent<Image>();
    // The cosine of 60 degrees is 0.5, and with the pivot in the middle both edges move in by the
    // same amount.
    Rect(card).SetTurnY(60);
    const auto& v = Emit().Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].position.x, 250 - 25, 1e-3f);  // half of 200 units at scale 0.5, halved again
    EXPECT_NEAR(v[1].position.x, 250 + 25, 1e-3f);
}

TEST_F(DrawTest, AnInvertedMaskDrawsItsImageInFourBandsAroundTheHole) {
    SceneObject& hole = Add("hole", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 400}});
    // Anchored to all four sides with no size delta, so the shade covers the whole canvas.
    auto& shade = Add("shade", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<InvertedMaskImage>();
    shade.SetMask(&Rect(hole));
    Emit();
    // Each band is the same image under its own clip rectangle, and that takes a batch apiece, in
    // the order above, below, left, right.
    ASSERT_EQ(list.Batches().size(), 4u);
    // The hole spans pixels x 200..300, y 400..600 (from the top).
    const auto& above = list.Batches()[0].clip;
    const auto& below = list.Batches()[1].clip;
    const auto& left = list.Batches()[2].clip;
    const auto& right = list.Batches()[3].clip;
    EXPECT_NEAR(above.y + above.height, 400, 1e-3f);
    EXPECT_NEAR(below.y, 600, 1e-3f);
    EXPECT_NEAR(left.x + left.width, 200, 1e-3f);
    EXPECT_NEAR(left.y, 400, 1e-3f);
    // The side bands are only as tall as the hole, from 400 to 600, so they do not overlap the
    // bands above and below. Overlapping parts of a see-through shade would be blended twice and
    // look darker.
    EXPECT_NEAR(left.height, 200, 1e-3f);
    EXPECT_NEAR(right.x, 300, 1e-3f);
    hole.SetActive(false);  // no hole: one plain quad
    Emit();
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawTest, TextIsRenderedOnceInItsColoursAndFadesWithoutRenderingAgain) {
    const std::string font = std::string(ACADEMY_SOURCE_DATA) + "/Fonts/DejaVuSans.ttf";
    // Opened here only to see whether the font is there; the size 16 has no bearing on the text
    // below.
    if (!FontLibrary::Instance().Open(font, 16)) GTEST_SKIP() << "no font at " << font;
    SceneObject& o = Add("label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
    auto& text = o.AddComponent<Text>();
    text.SetFontPath(font);
    text.SetFontSize(64);  // 32 pixels at scale 0.5
    text.SetText("+1500");
    text.SetColor({1, 0.8f, 0, 1});
    text.SetOutlineColor({0, 0, 0.5f, 1});
    text.SetOutlineWidth(4);
    Emit();
    const auto& raster = text.Raster();
    ASSERT_GT(raster.width, 0);
    // At least the font size in pixels, 64 units at scale 0.5.
    EXPECT_GE(raster.height, 32);
    bool fill = false, outline = false;
    // Four bytes per pixel, in the order red, green, blue, alpha.
    for (size_t i = 0; i < raster.rgba.size(); i += 4) {
        // Only fully opaque pixels are compared, because the soft edges of the glyphs hold colours
        // in between.
        if (raster.rgba[i + 3] != 255) continue;
        // 0.8 of 255 is 204; the outline's blue, 0.5 of 255, rounds up to 128.
        fill = fill || (raster.rgba[i] == 255 && raster.rgba[i + 1] == 204 && raster.rgba[i + 2] == 0);
        outline = outline || (raster.rgba[i] == 0 && raster.rgba[i + 2] == 128);
    }
    EXPECT_TRUE(fill);
    EXPECT_TRUE(outline);
    // Counted after the first frame has made the text's texture. This local number hides the
    // fixture's texture cache of the same name until the test ends.
    const size_t textures = backend.TextureCount();
    text.SetColor({1, 0.8f, 0, 0.25f});
    const auto& v = Emit().Vertices();
    EXPECT_NEAR(v[0].color.a, 0.25f, 1e-5f);
    // Only the alpha changed, and it is carried by the vertices, so the rendered text is used
    // again and no texture is added.
    EXPECT_EQ(backend.TextureCount(), textures);
    // Centred in its rectangle: the quad's centre is the rectangle's centre, (250, 500) pixels.
    EXPECT_NEAR((v[0].position.x + v[2].position.x) / 2, 250, 1);
    EXPECT_NEAR((v[0].position.y + v[2].position.y) / 2, 500, 1);
}

// A label material is the text's look: its face tints the colour, its outline replaces the text's,
// and taking it off brings the text's own look back.
TEST_F(DrawTest, ALabelMaterialGivesTheTextItsFaceTintAndOutline) {
    const std::string font = std::string(ACADEMY_SOURCE_DATA) + "/Fonts/DejaVuSans.ttf";
    if (!FontLibrary::Instance().Open(font, 16)) GTEST_SKIP() << "no font at " << font;
    SceneObject& o = Add("label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
    auto& text = o.AddComponent<Text>();
    text.SetFontPath(font);
    text.SetFontSize(64);
    text.SetText("Buy");
    text.SetColor({1, 1, 1, 1});
    // The text is handed this local object's address, so the material has to live for as long as
    // it is set.
    LabelMaterial disabled;
    disabled.SetFaceColor({0.5f, 0.5f, 0.5f, 1});
    disabled.SetOutlineColor({0, 0.5f, 0, 1});
    disabled.SetOutlineWidth(4);

    // Tells whether the latest raster holds a fully opaque pixel of exactly this colour; blended
    // edge pixels do not count.
    const auto pixels = [&](int r, int g, int b) {
        const auto& raster = text.Raster();
        for (size_t i = 0; i < raster.rgba.size(); i += 4)
            if (raster.rgba[i + 3] == 255 && raster.rgba[i] == r && raster.rgba[i + 1] == g && raster.rgba[i + 2] == b)
                return true;
        return false;
    };
    Emit();
    EXPECT_TRUE(pixels(255, 255, 255));
    EXPECT_FALSE(pixels(0, 128, 0)) << "no outline of its own";

    text.SetMaterial(&disabled);
    // White times the face's 0.5. In the raster this shows as 128, which is 127.5 rounded up.
    EXPECT_FLOAT_EQ(text.DrawnColor().r, 0.5f);
    Emit();
    EXPECT_TRUE(pixels(128, 128, 128)) << "the face tints the colour";
    EXPECT_TRUE(pixels(0, 128, 0)) << "the material's outline";
    // No white may be left: the change of material must have led to a new raster, not to a tint
    // over the old one.
    EXPECT_FALSE(pixels(255, 255, 255));

    // The text's own colour and outline settings were never overwritten, so clearing the pointer
    // is enough to return to them.
    text.SetMaterial(nullptr);
    Emit();
    EXPECT_TRUE(pixels(255, 255, 255));
    EXPECT_FALSE(pixels(0, 128, 0));
}
