// Anchored rectangles: where anchors, pivots, positions and size deltas put them, how the
// transform and the vertical-axis turn act about the pivot, and the canvas scale rules.
#include <cmath>

#include "Engine/Core/Transform.h"
#include "SpriteUIFixture.h"

using namespace SpriteUITest;

TEST_F(SpriteUIFixture, AnchorsPivotsAndPositionsPlaceRectangles) {
    struct Case {
        const char* what;
        Layout layout;
        // Expected bottom-left and top-right corners in canvas units, with y counting up.
        Vec2 min, max;
    };
    // The size is the span between the anchors plus the size delta. For the bottom band that is
    // 1000 - 100 = 900 wide; its pivot stands at a quarter of the span plus the position, 250 +
    // 100 = 350, so the left edge is 350 - 0.25 * 900 = 125 and the right edge 1025.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {450, 975}, {550, 1025}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {10, 20}, {990, 1980}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100}}, {890, 1890}, {990, 1990}},
        {"left middle, moved", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {5, 20}, {200, 100}}, {5, 970}, {205, 1070}},
        {"bottom band, pivot off-centre", {{0, 0}, {1, 0}, {0.25f, 0}, {100, 0}, {-100, 80}}, {125, 0}, {1025, 80}},
    };
    for (const Case& c : cases) ExpectCorners(Rect(Add(c.what, c.layout)), c.min, c.max, c.what);
}

TEST_F(SpriteUIFixture, ChildrenLayOutInTheirParentsRectangle) {
    // Centred on the canvas, this covers x 300 to 700 and y 900 to 1100.
    SceneObject& panel = Add("panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    SceneObject& plain = scene.CreateObject("group", &panel);  // no rectangle of its own: passes it through
    SceneObject& footer = Add("footer", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 30}}, &plain);
    // The footer is 400 - 20 = 380 wide, centred in the panel, and starts 10 above the panel's
    // bottom edge.
    ExpectCorners(Rect(footer), {310, 910}, {690, 940}, "footer");
    Rect(panel).SetAnchoredPosition({100, 0});
    // Nothing is called on the footer in between; its corners follow from the panel's present
    // place.
    ExpectCorners(Rect(footer), {410, 910}, {790, 940}, "footer after the panel moved");
    EXPECT_EQ(Rect(footer).GetCanvas(), &canvas);
}

TEST_F(SpriteUIFixture, ScaleRotationAndTurnActAboutThePivot) {
    // The pivot is the bottom-left corner and sits on the canvas centre, (500, 1000), which stays
    // put through all the changes below.
    SceneObject& card = Add("card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200}});
    Transform& t = card.GetTransform();
    t.SetLocalScale({2, 0.5f, 1});
    ExpectCorners(Rect(card), {500, 1000}, {700, 1100}, "scaled");
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotationZ(90);  // counter-clockwise: the rectangle now extends to the left
    Vec2 c[4];
    Rect(card).GetCanvasCorners(c);
    // The corner 100 right and 200 up from the pivot turns to 200 left and 100 up: (300, 1100).
    EXPECT_NEAR(c[2].x, 300, 1e-3f);
    EXPECT_NEAR(c[2].y, 1100, 1e-3f);
    t.SetLocalRotationZ(0);
    Rect(card).SetTurnY(60);  // squashed to half its width
    ExpectCorners(Rect(card), {500, 1000}, {550, 1200}, "turned 60 degrees");
    // The cosine is now -1, so the edge 100 to the right of the pivot lands 100 to its left, at
    // 400.
    Rect(card).SetTurnY(180);  // mirrored: its right edge is now left of the pivot
    Rect(card).GetCanvasCorners(c);
    EXPECT_NEAR(c[2].x, 400, 1e-3f);
}

TEST_F(SpriteUIFixture, SettingACanvasPositionMovesThePivotThere) {
    SceneObject& parent = Add("parent", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 300}});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& child = Add("child", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}}, &parent);
    // The target is in canvas units, so the parent's offset and its scale of 2 must be undone to
    // get the anchored position. The child's anchor, the parent's centre, is 150 local units from
    // its corner, which leaves 300 - 150 = 150.
    Rect(child).SetCanvasPosition({700, 500});
    const Vec2 p = Rect(child).CanvasPosition();
    EXPECT_NEAR(p.x, 700, 1e-3f);
    EXPECT_NEAR(p.y, 500, 1e-3f);
    EXPECT_NEAR(Rect(child).AnchoredPosition().x, 150, 1e-3f);  // 600 canvas units right = 300 local
}

TEST(CanvasScale, FollowsTheScreenByItsMode) {
    struct Case {
        CanvasScaleMode mode;
        float match;
        int width, height;
        float expected;
    };
    // Reference 1080 x 1920.
    const Case cases[] = {
        {CanvasScaleMode::MatchWidthOrHeight, 0, 540, 960, 0.5f},
        {CanvasScaleMode::MatchWidthOrHeight, 0, 1080, 1080, 1.0f},
        {CanvasScaleMode::MatchWidthOrHeight, 1, 1080, 1080, 0.5625f},
        {CanvasScaleMode::MatchWidthOrHeight, 0.5f, 1080, 1080, 0.78125f},
        {CanvasScaleMode::Expand, 0, 1080, 1080, 1.0f},
        {CanvasScaleMode::Shrink, 0, 1080, 1080, 0.5625f},
        {CanvasScaleMode::ConstantPixelSize, 0, 1080, 1080, 2.0f},
    };
    Application app;
    Canvas& canvas = app.CreateScene("s").CreateObject("c").AddComponent<Canvas>();
    // Only the ConstantPixelSize row uses this factor. All rows share one canvas, so it must
    // survive the scales worked out for the modes before it.
    canvas.SetScaleFactor(2);
    for (const Case& c : cases) {
        canvas.SetScaleMode(c.mode);
        canvas.SetMatch(c.match);
        canvas.SetScreenSize(c.width, c.height);
        // On the 1080 x 1080 screen the width ratio is 1080 / 1080 = 1 and the height ratio 1080 /
        // 1920 = 0.5625; match 0 takes the first, match 1 the second.
        EXPECT_NEAR(canvas.ScaleFactor(), c.expected, 1e-5f)
            << static_cast<int>(c.mode) << " " << c.width << "x" << c.height;
        // The canvas is measured in units, pixels divided by scale: at 0.5625 the 1080 pixels are
        // 1920 units wide.
        EXPECT_NEAR(canvas.Rect().width, c.width / c.expected, 1e-2f);
    }
}
