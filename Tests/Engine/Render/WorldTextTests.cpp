// World text: where its quads land for each alignment and pivot, pictures named by sprite tags,
// and one rasterising per distinct text and look however many frames and texts show it.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/Render/WorldText.h"

using namespace Engine::Core;
using namespace Engine::Render;
using Engine::UI::TextAlign;

namespace {

class WorldTextTest : public ::testing::Test {
protected:
    WorldTextTest() {
        app.Global<WorldTextSprites>().Register("Gold", SpriteLibrary::Get("Art/Icons/gold.svg"));
    }
    WorldText& Add(const char* name, const std::string& text, Vec3 at = {1, 2, 0}) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& t = o.AddComponent<WorldText>();
        t.SetText(text);
        return t;
    }
    std::span<const WorldQuad> Quads(WorldText& t) { return t.Quads(textures, {0, 1, 0}); }
    static Vec2 Min(const WorldQuad& q) { return q.min; }
    static Vec2 Max(const WorldQuad& q) { return q.max; }

    Application app;
    Scene& scene = app.CreateScene("s");
    NullRenderBackend backend;
    TextureCache textures{backend, ACADEMY_SOURCE_DATA};
};

}  // namespace

TEST_F(WorldTextTest, LinesAlignInTheirBoxAndThePivotSitsOnThePosition) {
    // The short second line is a picture only, so where it lands shows the line's alignment.
    WorldText& t = Add("label", "A much longer line\n<sprite name=\"Gold\">");
    const float px = 1.0f / 100;  // the texture may round the box up by a pixel
    struct Case {
        TextAlign align;
        Vec2 pivot;
    };
    const Case cases[] = {{TextAlign::Left, {0, 0}}, {TextAlign::Center, {0.5f, 0.5f}}, {TextAlign::Right, {1, 1}},
                          {TextAlign::Center, {0, 1}}};
    for (const Case& c : cases) {
        t.SetAlignment(c.align);
        t.SetPivot(c.pivot);
        const auto quads = Quads(t);
        ASSERT_EQ(quads.size(), 2u);
        const Vec2 size = t.Size();
        EXPECT_GT(size.x, 1.0f);  // 18 letters at 0.3 units
        // The box's pivot point is the object's position (1, 2).
        const WorldQuad& text = quads[0];
        EXPECT_NEAR(text.min.x, 1 - c.pivot.x * size.x, px);
        EXPECT_NEAR(text.max.y, 2 + (1 - c.pivot.y) * size.y, px);
        // The picture is a square of the font's size on the second line.
        const WorldQuad& gold = quads[1];
        EXPECT_NEAR(gold.max.x - gold.min.x, 0.3f, 1e-4f);
        EXPECT_NEAR(gold.max.y - gold.min.y, 0.3f, 1e-4f);
        const float boxLeft = text.min.x;
        const float expectedLeft = c.align == TextAlign::Left     ? boxLeft
                                   : c.align == TextAlign::Center ? boxLeft + (size.x - 0.3f) / 2
                                                                  : boxLeft + size.x - 0.3f;
        EXPECT_NEAR(gold.min.x, expectedLeft, px) << static_cast<int>(c.align);
        EXPECT_LT(gold.max.y, text.max.y - 0.2f);
    }
}

TEST_F(WorldTextTest, SpriteTagsDrawThePicturesRegisteredUnderTheirNames) {
    WorldText& t = Add("bubble", "<sprite name=\"Gold\"> and <sprite name=\"Missing\">");
    const auto quads = Quads(t);
    // The text, and the one picture that has a name; an unknown name draws nothing.
    ASSERT_EQ(quads.size(), 2u);
    // The picture comes from its rectangle of the world's atlas.
    const AtlasPicture& gold = textures.Picture(SpriteLibrary::Get("Art/Icons/gold.svg"));
    EXPECT_EQ(quads[1].texture, gold.texture);
    EXPECT_FLOAT_EQ(quads[1].uv0.x, gold.uv0.x);
    EXPECT_FLOAT_EQ(quads[1].uv1.y, gold.uv1.y);
    EXPECT_NE(quads[0].texture, quads[1].texture);
    // A text of one picture only has no texture of its own.
    WorldText& only = Add("only", "<sprite name=\"Gold\">");
    const auto alone = Quads(only);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].texture, quads[1].texture);
}

TEST_F(WorldTextTest, ATextIsRasterisedOncePerTextAndLookNotPerFrame) {
    WorldText& a = Add("a", "+1500");
    WorldTextCache& cache = textures.WorldTexts();
    for (int i = 0; i < 3; ++i) Quads(a);
    EXPECT_EQ(cache.Rasterizations(), 1u);
    const TextureId first = Quads(a)[0].texture;
    // Fading, moving, re-pivoting and setting the same text change only the quads.
    a.SetAlpha(0.25f);
    a.SetPivot({0, 0});
    a.SetText("+1500");
    a.GetTransform().SetPosition({4, 4, 0});
    EXPECT_FLOAT_EQ(Quads(a)[0].color.a, 0.25f);
    EXPECT_EQ(cache.Rasterizations(), 1u);
    // Another text in the same look shares the texture.
    WorldText& b = Add("b", "+1500");
    EXPECT_EQ(Quads(b)[0].texture, first);
    EXPECT_EQ(cache.Rasterizations(), 1u);
    // A new look or a new text is made once.
    b.SetColor({1, 0, 0, 1});
    Quads(b);
    Quads(b);
    EXPECT_EQ(cache.Rasterizations(), 2u);
    a.SetText("+0");
    Quads(a);
    EXPECT_EQ(cache.Rasterizations(), 3u);
    // The first image is no longer shown by anyone: its texture goes.
    EXPECT_EQ(cache.LiveImages(), 2u);
    // A transparent text draws nothing.
    a.SetAlpha(0);
    EXPECT_TRUE(Quads(a).empty());
}

TEST_F(WorldTextTest, ThePassDrawsShownTextsAmongTheSprites) {
    auto& camObject = scene.CreateObject("camera");
    camObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = camObject.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetPixelSize(200, 200);
    WorldText& shown = Add("shown", "Hello", {0, 0, 0});
    Add("far away", "Hello", {50, 0, 0});
    DrawList list;
    EXPECT_EQ(WorldSpritePass::Current().Emit(camera, textures, list), 1);
    shown.Object().SetActive(false);
    list.Clear();
    EXPECT_EQ(WorldSpritePass::Current().Emit(camera, textures, list), 0);
}
