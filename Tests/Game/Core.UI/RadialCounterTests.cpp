// The radial counter: how many steps a progress draws, where the ring's steps lie, what the
// style sheet's colours do, and that its meshes are rebuilt only after a change.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Core/Application.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/MeshContext.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/RegisterTypes.h"
#include "Game/Core.UI/RadialProgressBar/EllipseMesh.h"
#include "Game/Core.UI/RadialProgressBar/RadialCounter.h"

namespace {

using Game::Core::UI::RadialProgressBar::EllipseMesh;
using Game::Core::UI::RadialProgressBar::RadialCounter;

// A counter of 100 x 80 panel units in a document of its own, laid out.
class RadialCounterInDocument : public ::testing::Test {
protected:
    // The two ring colours arrive as custom style properties. The closing Update applies the style
    // and the layout, so the tests start with a sized and coloured counter.
    RadialCounterInDocument() {
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, nullptr);
        auto& doc = app.Global<Engine::UI::UiRuntime>().System().CreateDocument("ring");
        counter = doc.Root().Emplace<RadialCounter>();
        std::string error;
        counter->Style().SetText("width: 100px; height: 80px; --progress-color: #FF8000; --track-color: #2040FF", error);
        doc.Update();
    }
    // The indices the counter draws now.
    size_t DrawnIndices() {
        // Starts from empty geometry on each call, so the count belongs to one drawing and earlier
        // ones do not add to it.
        Engine::UI::ElementGeometry g;
        Engine::UI::MeshContext mesh(g, nullptr, 1);
        counter->GenerateVisualContent(mesh);
        return g.indices.size();
    }
    Engine::Core::Application app;
    // Owned by the document's tree, which the runtime inside app keeps, so it is valid only while
    // app lives.
    RadialCounter* counter = nullptr;
};

}  // namespace

TEST(RadialCounter, StepsDrawnFollowTheProgressClampedAndFloored) {
    // A full ring is 200 steps for a progress of 100, two steps a unit: 0.4 gives 0.8 and floors
    // to 0, 62.5 gives 125. Converting NaN or a float beyond int's range to int is undefined in
    // C++, so those cases must be settled before the conversion.
    const struct {
        float progress;
        int steps;
    } cases[] = {
        {0, 0},     {0.4f, 0},   {0.5f, 1},   {25, 50},   {62.5f, 125},
        {100, 200}, {250, 200},  {-5, 0},     {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 200},
    };
    for (const auto& c : cases) EXPECT_EQ(RadialCounter::DrawnSteps(c.progress), c.steps) << c.progress;
}

TEST(RadialCounter, TheRingStartsRightOfTheTopAndRunsClockwise) {
    // Width and height are half sides: 50 and 50 make a ring from 0 to 100 with its centre at (50,
    // 50). The 200 steps have two vertices each, and the index buffer has room for twelve a step.
    EllipseMesh ring(200);
    ring.SetWidth(50);
    ring.SetHeight(50);
    ring.SetBorderSize(10);
    ring.UpdateMesh();
    ASSERT_EQ(ring.Vertices().size(), 400u);
    ASSERT_EQ(ring.Indices().size(), 2400u);
    // Step k owns v[2k] on the outer edge and v[2k + 1] on the inner one. A step is 1.8 degrees
    // and step k ends at (k + 1) * 1.8, so step 0 lies at x = 50 + 50 * sin(1.8°), about 51.57,
    // and step 49 at exactly 90 degrees, in v[98] and v[99].
    const auto& v = ring.Vertices();
    // Step 0 just right of the top centre (y down), outer then inner.
    EXPECT_GT(v[0].position.x, 50);
    EXPECT_LT(v[0].position.x, 52);
    EXPECT_NEAR(v[0].position.y, 0, 0.05f);
    EXPECT_NEAR(v[1].position.y, 10, 0.05f);
    // Step 49, the last of progress 25: 3 o'clock; step 99: 6 o'clock; step 149: 9 o'clock.
    EXPECT_NEAR(v[98].position.x, 100, 1e-3f);
    EXPECT_NEAR(v[98].position.y, 50, 1e-3f);
    EXPECT_NEAR(v[99].position.x, 90, 1e-3f);
    EXPECT_NEAR(v[198].position.y, 100, 1e-3f);
    EXPECT_NEAR(v[298].position.x, 0, 1e-3f);
    // The step-0 triangles reach back to the last step; the second half of the indices stays 0.
    const auto& i = ring.Indices();
    // Step k fills six indices from 6k on, joining its own two vertices to those of the step
    // before. Step 0 therefore uses 398 and 399, the pair of step 199, and the last index of step
    // 199 is 397, the inner vertex of step 198.
    EXPECT_EQ(i[0], 398);
    EXPECT_EQ(i[1], 0);
    EXPECT_EQ(i[2], 1);
    EXPECT_EQ(i[5], 399);
    EXPECT_EQ(i[6], 0);
    EXPECT_EQ(i[7], 2);
    EXPECT_EQ(i[1199], 397);
    // Triangles whose three indices are all 0 have no area, so this half of the buffer adds
    // nothing to the picture even when it is submitted.
    for (size_t k = 1200; k < i.size(); ++k) ASSERT_EQ(i[k], 0) << k;
}

TEST(RadialCounter, AMeshIsRebuiltOnlyAfterARealChange) {
    EllipseMesh ring(8);
    // A new mesh counts as changed, so its first update builds it.
    EXPECT_TRUE(ring.IsDirty());
    ring.SetWidth(5);
    ring.UpdateMesh();
    EXPECT_FALSE(ring.IsDirty());
    // Setting the present value must leave the mesh clean. White and the zero origin were never
    // set before, so these lines also pin them as the defaults.
    ring.SetWidth(5);
    ring.SetColor(Engine::Core::Color::White());
    ring.SetOrigin({0, 0});
    ring.SetOrigin({1e-6f, 0});  // below the 1e-10 squared distance
    EXPECT_FALSE(ring.IsDirty());
    // A change of alpha alone is a real change.
    ring.SetColor({1, 1, 1, 0.5f});
    EXPECT_TRUE(ring.IsDirty());
    ring.UpdateMesh();
    ring.SetNumSteps(9);
    EXPECT_TRUE(ring.IsDirty());
    ring.UpdateMesh();
    // Nine steps of two vertices: the buffers take their new size in UpdateMesh.
    EXPECT_EQ(ring.Vertices().size(), 18u);

    // Works on the vertices already built, with no UpdateMesh in between.
    ring.RemapUVs({0.25f, 0.5f, 0.5f, 0.25f});
    EXPECT_FLOAT_EQ(ring.Vertices()[0].uv.x, 0.25f);  // (0, 0) maps to the region's corner
    EXPECT_FLOAT_EQ(ring.Vertices()[0].uv.y, 0.5f);
}

TEST_F(RadialCounterInDocument, DrawsTheWholeTrackAndSixIndicesAStepOfProgress) {
    EXPECT_TRUE(counter->HasClass("radial-counter"));
    // The track submits its whole buffer of 2400 indices at any progress, and the progress ring
    // adds six for each drawn step: 25 is 50 steps, so 300 more.
    const struct {
        float progress;
        size_t indices;
    } cases[] = {
        {0, 2400},          {0.4f, 2400}, {0.5f, 2400 + 6}, {25, 2400 + 300},
        {100, 2400 + 1200}, {-1, 2400},   {std::numeric_limits<float>::quiet_NaN(), 2400},
    };
    for (const auto& c : cases) {
        counter->SetProgress(c.progress);
        EXPECT_EQ(DrawnIndices(), c.indices) << c.progress;
    }
    // The ring fills the box: half sides 50 and 40.
    EXPECT_FLOAT_EQ(counter->ProgressMesh().Width(), 50);
    EXPECT_FLOAT_EQ(counter->ProgressMesh().Height(), 40);
    EXPECT_FLOAT_EQ(counter->ProgressMesh().BorderSize(), 10);
}

TEST_F(RadialCounterInDocument, TheSheetsColoursTintTheRingsAndTheTrackIsInvisible) {
    const Engine::Core::Color progress = counter->ProgressMesh().GetColor();
    EXPECT_FLOAT_EQ(progress.r, 1);
    // The green part of #FF8000 is hexadecimal 80, which is 128 of 255.
    EXPECT_NEAR(progress.g, 128.0f / 255, 1e-3f);
    EXPECT_FLOAT_EQ(progress.a, 1);
    const Engine::Core::Color track = counter->TrackMesh().GetColor();
    EXPECT_NEAR(track.b, 1, 1e-3f);
    EXPECT_FLOAT_EQ(track.a, 0) << "a track of full alpha is still drawn transparent";
}

TEST_F(RadialCounterInDocument, ABoxUnderFourByFourDrawsNothing) {
    std::string error;
    // One short side is enough: the height stays at 80. At a progress of 50 a box of normal size
    // would draw 2400 + 600 indices.
    counter->Style().SetText("width: 3px; height: 80px", error);
    // The new width reaches the counter only through a layout pass.
    counter->GetDocument()->Update();
    counter->SetProgress(50);
    EXPECT_EQ(DrawnIndices(), 0u);
}

TEST(RadialCounterLayout, ALayoutDeclaresItWithItsProgress) {
    Engine::Core::Application app;
    // The layout below names the counter as an element, so its type is registered before the text
    // is parsed.
    Game::RegisterTypes();
    app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, nullptr);
    auto layout = Engine::UI::LayoutAsset::Parse(
        "<Layout><RadialCounter name=\"ring\" progress=\"62.5\"/></Layout>", "Ring.xml",
        [](const std::string&) { return nullptr; }, [](const std::string&) { return nullptr; });
    auto root = layout->Instantiate();
    auto* ring = root->Q<RadialCounter>("ring");
    ASSERT_NE(ring, nullptr);
    // The attribute's text becomes the float; 62.5 has an exact binary form, so no rounding enters
    // the comparison.
    EXPECT_FLOAT_EQ(ring->Progress(), 62.5f);
}
