// Pointer hits on the sprite UI: the topmost graphic wins, what lets hits through, buttons'
// clicks and hover, canvases by sorting order, and the inverted mask's hole.
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/InvertedMaskImage.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "SpriteUIFixture.h"

using namespace SpriteUITest;

namespace {

// Screen pixels (bottom-left origin) of a canvas point: the canvas scale is 0.5.
Vec2 Screen(float x, float y) {
    return {x * 0.5f, y * 0.5f};
}

// Stacks three graphics for the tests: back fills the canvas, the button's image covers x 400 to
// 600 and y 950 to 1050 above it, and the label fills the button on top. Later siblings lie over
// earlier ones, and children over their parent. The point (500, 1000) is thus over all three, and
// (50, 50) over back alone.
class PointerTest : public SpriteUIFixture {
protected:
    PointerTest() {
        back = &Add("back", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<Image>();
        SceneObject& b = Add("button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
        buttonImage = &b.AddComponent<Image>();
        button = &b.AddComponent<Button>();
        button->Clicked().Subscribe([this] { ++clicks; });
        SceneObject& l = Add("label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &b);
        label = &l.AddComponent<Image>();  // a child graphic: hits go to the button above it
    }
    SpriteUISystem& ui = SpriteUISystem::Current();
    Image* back = nullptr;
    Image* buttonImage = nullptr;
    Image* label = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(PointerTest, TheTopmostGraphicIsHitAndItsButtonFound) {
    Button* hitButton = nullptr;
    EXPECT_EQ(ui.HitTest(Screen(500, 1000), &hitButton), label);
    // The graphic hit is the label, yet the button reported is the one on its parent.
    EXPECT_EQ(hitButton, button);
    EXPECT_EQ(ui.HitTest(Screen(50, 50), &hitButton), back);
    // The pointer still held the button from the call before; a hit without a button must reset
    // it.
    EXPECT_EQ(hitButton, nullptr);

    label->SetRaycastTarget(false);
    EXPECT_EQ(ui.HitTest(Screen(500, 1000)), buttonImage);
    label->Object().SetActive(false);
    // With the label's object inactive and the button's image disabled, neither takes hits any
    // more and back is next in line.
    buttonImage->SetEnabled(false);
    EXPECT_EQ(ui.HitTest(Screen(500, 1000)), back);
}

TEST_F(PointerTest, AGroupThatBlocksNoRaycastsLetsHitsThroughAndOneNotInteractableStopsClicks) {
    auto& group = button->Object().AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    // The group sits on the button's object but covers the label below it too, so both let the hit
    // through.
    EXPECT_EQ(ui.HitTest(Screen(500, 1000)), back);
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    ui.PointerDown(Screen(500, 1000));
    ui.PointerUp(Screen(500, 1000));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheSameInteractableButton) {
    EXPECT_TRUE(ui.PointerDown(Screen(500, 1000)));
    // The release may be at another point, as long as it is on the same button; 20 units to the
    // right is still within its 200.
    EXPECT_TRUE(ui.PointerUp(Screen(520, 1010)));
    EXPECT_EQ(clicks, 1);
    ui.PointerDown(Screen(500, 1000));
    ui.PointerUp(Screen(50, 50));  // released elsewhere
    ui.PointerDown(Screen(50, 50));
    ui.PointerUp(Screen(500, 1000));  // pressed elsewhere
    // Still 1: neither of the two half-matching pairs above counted.
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    ui.PointerDown(Screen(500, 1000));
    ui.PointerUp(Screen(500, 1000));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, HoverEntersAndLeavesOnceEach) {
    int entered = 0, exited = 0;
    button->PointerEntered().Subscribe([&] { ++entered; });
    button->PointerExited().Subscribe([&] { ++exited; });
    ui.PointerMove(Screen(500, 1000));
    // Moves within the button, which must not raise the entered event a second time.
    ui.PointerMove(Screen(510, 1000));
    EXPECT_TRUE(button->IsHovered());
    ui.PointerMove(Screen(50, 50));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    // The pointer is over back here, but an image without a button does not count as hovered.
    EXPECT_EQ(ui.Hovered(), nullptr);
}

TEST_F(PointerTest, ACanvasOfHigherSortingOrderLiesOnTop) {
    SceneObject& overlayObject = scene.CreateObject("overlay");
    Canvas& overlay = overlayObject.AddComponent<Canvas>();
    overlay.SetReferenceResolution({1000, 2000});
    overlay.SetScreenSize(500, 1000);
    Image& cover = overlayObject.AddComponent<Image>();
    // Both canvases still have the same sorting order, and the one created later wins. The image
    // on the canvas object itself covers the whole canvas.
    EXPECT_EQ(ui.HitTest(Screen(500, 1000)), &cover);
    overlay.SetSortingOrder(-1);
    EXPECT_EQ(ui.HitTest(Screen(500, 1000)), label);
    EXPECT_FALSE(ui.PointerDown(Screen(-10, -10)));  // off every canvas
}

TEST_F(PointerTest, AnInvertedMaskTakesHitsOnlyOutsideItsHole) {
    // Covers x 350 to 650 and y 850 to 1150, more than the whole button. It has no graphic, so it
    // takes no hits itself.
    SceneObject& hole = Add("hole", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}});
    auto& shade = Add("shade", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).AddComponent<InvertedMaskImage>();
    shade.SetMask(&Rect(hole));
    EXPECT_EQ(ui.HitTest(Screen(500, 1000)), label);  // through the hole to the button
    // The shade was added last and lies over back, so outside the hole it wins.
    EXPECT_EQ(ui.HitTest(Screen(50, 50)), &shade);
    ui.PointerDown(Screen(500, 1000));
    ui.PointerUp(Screen(500, 1000));
    EXPECT_EQ(clicks, 1);
}
