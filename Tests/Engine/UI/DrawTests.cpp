/*
 * Checks what a styled element tree turns into when it is drawn. The tests build a document
 * through the UiTest::Ui fixture, give it styles, call Draw() and read the resulting vertices,
 * batches, colours and clip rectangles. Styles are in layout units while the list is in screen
 * pixels, so the tests that set a screen size expect scaled numbers. Texture tests follow a
 * batch's texture id into the fixture's backend to look at the image behind it. Arc is a small
 * custom element that gives known geometry for the path from custom style properties to mesh
 * vertices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/UI/ElementFactory.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/TextElement.h"
#include "UiTestSupport.h"

using namespace Engine::UI;
using Engine::Core::Color;
using Engine::Render::DrawList;

namespace {

// Draws a filled arc in its progress colour over a track in its track colour.
class Arc : public Element {
public:
    std::string_view TypeName() const override { return "Arc"; }
    Color track, fill;
    int resolved = 0;

protected:
    void OnStyleResolved() override {
        ++resolved;
        TryGetCustomColor("--track-color", track);
        TryGetCustomColor("--progress-color", fill);
    }
    void GenerateVisualContent(MeshContext& mesh) override {
        const Rect r = ContentRect();
        // Two right triangles at the same corner: the first has legs as long as the content box's
        // sides, the second half as long. The shared corner is listed twice because each vertex
        // carries a single colour. The fill comes last, so it lands over the track.
        const MeshVertex v[] = {{{r.x, r.y}, {}, track},         {{r.XMax(), r.y}, {}, track},
                                {{r.x, r.YMax()}, {}, track},    {{r.x, r.y}, {}, fill},
                                {{r.Center().x, r.y}, {}, fill}, {{r.x, r.Center().y}, {}, fill}};
        const uint16_t idx[] = {0, 1, 2, 3, 4, 5};
        mesh.AddMesh(std::span<const MeshVertex>(v), std::span<const uint16_t>(idx));
    }
};

// Gives the distinct vertex colours in the order they first appear, so callers may compare the
// whole result as well as search it. The comparison is exact, which is why the tests choose
// channel values that floats hold exactly, such as 0.25 and 0.5.
std::vector<Color> ColorsOf(const DrawList& list) {
    std::vector<Color> out;
    for (const auto& v : list.Vertices())
        if (std::find(out.begin(), out.end(), v.color) == out.end()) out.push_back(v.color);
    return out;
}

TEST(UiDraw, BoxesBecomeScreenPixelQuads) {
    UiTest::Ui ui;
    ui.doc.SetScreenSize(2000, 2000);  // scale 2
    ui.Add("box", "position: absolute; left: 10px; top: 20px; width: 100px; height: 50px; background-color: red");
    const DrawList& list = ui.doc.Draw();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, Engine::Render::NoTexture);
    EXPECT_FALSE(list.Batches()[0].clip.Enabled());
    EXPECT_EQ(list.TriangleCount(), 2u);
    // Vertices 0 and 2 are opposite corners of the quad: (10, 20) * 2 = (20, 40), and (10 + 100,
    // 20 + 50) * 2 = (220, 140).
    EXPECT_EQ(list.Vertices()[0].position, Engine::Core::Vec2(20, 40));
    EXPECT_EQ(list.Vertices()[2].position, Engine::Core::Vec2(220, 140));
    EXPECT_EQ(list.Vertices()[0].color, Color(1, 0, 0));
}

TEST(UiDraw, RoundedCornersBordersOpacityAndHiddenSubtrees) {
    UiTest::Ui ui;
    Element* parent = ui.Add("p", "width: 100px; height: 100px; opacity: 0.5");
    ui.Add(*parent, "c", "width: 50px; height: 50px; background-color: #0000FF; opacity: 0.5");
    ui.Add("round", "width: 100px; height: 100px; background-color: white; border-radius: 20px");
    ui.Add("framed", "width: 100px; height: 100px; border-width: 2px; border-color: green");
    Element* gone = ui.Add("gone", "width: 10px; height: 10px; background-color: yellow; display: none");
    ui.Add(*gone, "inner", "width: 10px; height: 10px; background-color: yellow");
    const DrawList& list = ui.doc.Draw();
    const auto colors = ColorsOf(list);
    // Opacity multiplies down the tree: 0.5 of the parent times 0.5 of the child leaves the blue
    // at alpha 0.25, though the parent paints nothing itself.
    EXPECT_NE(std::find(colors.begin(), colors.end(), Color(0, 0, 1, 0.25f)), colors.end());
    EXPECT_NE(std::find(colors.begin(), colors.end(), Color(0, 0.5f, 0, 1)), colors.end());
    // The hidden box and its child are both yellow, so one search shows that display: none removes
    // the whole subtree, including a child that doesn't set it.
    EXPECT_EQ(std::find(colors.begin(), colors.end(), Color(1, 1, 0, 1)), colors.end());
    // Rounded: a fan of the centre and the corner arcs, far more than a quad.
    EXPECT_GT(list.TriangleCount(), 2u + 20u + 4u);
}

TEST(UiDraw, OverflowHiddenClipsTheSubtreeInScreenPixels) {
    UiTest::Ui ui;
    ui.doc.SetScreenSize(500, 500);  // scale 0.5
    Element* clip = ui.Add("clip",
                           "position: absolute; left: 100px; top: 200px; width: 300px; height: 100px; "
                           "overflow: hidden; background-color: white; border-width: 10px; border-color: black");
    ui.Add(*clip, "child", "width: 600px; height: 600px; background-color: red");
    const DrawList& list = ui.doc.Draw();
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_FALSE(list.Batches()[0].clip.Enabled());  // the clipping box itself is not clipped
    const auto& c = list.Batches()[1].clip;
    // The clip is the box inside its border, then scaled: x (100 + 10) * 0.5 = 55, y (200 + 10) *
    // 0.5 = 105, width (300 - 20) * 0.5 = 140, height (100 - 20) * 0.5 = 40.
    EXPECT_FLOAT_EQ(c.x, 55);
    EXPECT_FLOAT_EQ(c.y, 105);
    EXPECT_FLOAT_EQ(c.width, 140);
    EXPECT_FLOAT_EQ(c.height, 40);
}

TEST(UiDraw, UnchangedFramesReuseTheListAndChangesRebuildIt) {
    UiTest::Ui ui;
    ui.Sheet(".plain { background-color: white; } .on { background-color: red; }");
    Element* box = ui.Add("box", "width: 10px; height: 10px");
    box->AddClass("plain");
    ui.doc.Draw();
    const auto v = ui.doc.DrawVersion();
    ui.doc.Draw();
    ui.doc.PointerMove({500, 500});  // nothing under the pointer changes
    ui.doc.Draw();
    EXPECT_EQ(ui.doc.DrawVersion(), v);
    // Both classes now match with equal weight, and .on wins because it comes later in the sheet.
    box->AddClass("on");
    EXPECT_EQ(ui.doc.Draw().Vertices()[0].color, Color(1, 0, 0));
    // Exactly one step: the version counts rebuilds of the list, not calls to Draw().
    EXPECT_EQ(ui.doc.DrawVersion(), v + 1);
}

TEST(UiDraw, TextIsATexturedQuadSharedAndFreedWithItsLabels) {
    UiTest::Ui ui;
    ui.doc.AddStyleSheet(ui.context.LoadStyleSheet("../../../Data/UI/Main.uss"));
    auto* a = ui.Add<Label>("a");
    auto* b = ui.Add<Label>("b");
    a->SetText("Gold");
    b->SetText("Gold");
    const DrawList& list = ui.doc.Draw();
    ASSERT_EQ(list.Batches().size(), 1u);  // one texture, consecutive quads
    const auto tex = list.Batches()[0].texture;
    ASSERT_NE(tex, Engine::Render::NoTexture);
    const auto* image = ui.backend.TextureImage(tex);
    ASSERT_NE(image, nullptr);
    // The quad is as large as the texture at scale 1, placed in the label's box.
    const auto& v = list.Vertices();
    EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, static_cast<float>(image->width));
    EXPECT_EQ(ui.backend.TextureCount(), 1u);
    a->SetText("Gems");
    // Both labels have to change, since a label still showing "Gold" would keep the old texture in
    // use and the count would be 2.
    b->SetText("Gems");
    ui.doc.Draw();
    EXPECT_EQ(ui.backend.TextureCount(), 1u);  // the "Gold" texture went with its last label
    EXPECT_EQ(ui.backend.TextureImage(tex), nullptr);
}

TEST(UiDraw, CustomElementsDrawMeshesInTheirStyleColours) {
    // The type is registered before the layout is parsed and instantiated, so that the Arc tag can
    // be turned into this class.
    ElementFactory::Register<Arc>("Arc");
    UiTest::Ui ui;
    ui.Sheet(".ring { width: 40px; height: 40px; --track-color: #00FF00; --progress-color: rgba(255, 0, 0, 0.5); }");
    auto layout =
        LayoutAsset::Parse("<Layout><Arc name=\"arc\" class=\"ring\"/></Layout>", "Arc.xml", nullptr, nullptr);
    layout->InstantiateInto(ui.doc.Root());
    const DrawList& list = ui.doc.Draw();
    EXPECT_EQ(list.TriangleCount(), 2u);
    const auto colors = ColorsOf(list);
    // The order matters here: the track's vertices precede the fill's in the mesh. The fill keeps
    // the 0.5 alpha of its rgba() value.
    EXPECT_EQ(colors, (std::vector<Color>{{0, 1, 0, 1}, {1, 0, 0, 0.5f}}));
    // Its last vertex is half way down its left edge: (0, 20) of a 40 unit box.
    EXPECT_EQ(list.Vertices().back().position, Engine::Core::Vec2(0, 20));
}

TEST(UiDraw, PicturesComeThroughTheTextureCacheFittedToTheirBox) {
    UiTest::Ui ui;
    // Picture paths are below the data folder; this one reaches into the test fixtures.
    ui.Add("bg",
           "width: 100px; height: 100px; background-image: url(\"../Tests/fixtures/ui/wide.svg\");"
           " -academy-background-scale-mode: scale-to-fit");
    const DrawList& list = ui.doc.Draw();
    ASSERT_EQ(list.Batches().size(), 1u);
    ASSERT_NE(list.Batches()[0].texture, Engine::Render::NoTexture);
    // A 2:1 picture in a square box: full width, half height, centred.
    EXPECT_EQ(list.Vertices()[0].position, Engine::Core::Vec2(0, 25));
    EXPECT_EQ(list.Vertices()[2].position, Engine::Core::Vec2(100, 75));
    ASSERT_NE(ui.backend.TextureImage(list.Batches()[0].texture), nullptr);
    EXPECT_EQ(ui.backend.TextureImage(list.Batches()[0].texture)->width, 100);  // SVG drawn at its size
}

TEST(UiDraw, NullBackendReceivesEveryDocumentList) {
    UiTest::Ui ui;
    ui.Add("box", "width: 10px; height: 10px; background-color: white");
    ui.backend.BeginFrame(Color::Black());
    // The list is handed over between BeginFrame and EndFrame, and the one Draw call shows up as
    // one entry in FrameLists.
    ui.backend.Draw(ui.doc.Draw());
    ui.backend.EndFrame();
    ASSERT_EQ(ui.backend.FrameLists().size(), 1u);
    EXPECT_EQ(ui.backend.FrameLists()[0].TriangleCount(), 2u);
}

}  // namespace
