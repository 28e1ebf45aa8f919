/*
 * Sets up a scene with one canvas for the sprite UI tests and gives them short ways to place and
 * check rectangles. Add creates an object with a RectTransform from a Layout, and Rect gets that
 * transform back. ExpectCorners then compares the result in canvas units. GoogleTest builds a new
 * fixture for every test, so no scene or canvas is shared between them.
 */
#pragma once
// A canvas of 1000 x 2000 units on a 500 x 1000 pixel screen (scale 0.5), and a way to add
// anchored rectangles to it.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/RectTransform.h"

namespace SpriteUITest {

using namespace Engine::Core;
using namespace Engine::UI;
using namespace Engine::UI::SpriteUI;

struct Layout {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{}, sizeDelta{100, 100};
};

class SpriteUIFixture : public ::testing::Test {
protected:
    SpriteUIFixture() {
        canvas.SetReferenceResolution({1000, 2000});
        canvas.SetScaleMode(CanvasScaleMode::MatchWidthOrHeight);
        canvas.SetScreenSize(500, 1000);
    }

    SceneObject& Add(const char* name, const Layout& l, SceneObject* parent = nullptr) {
        // Without a parent the object goes directly under the canvas.
        SceneObject& o = scene.CreateObject(name, parent ? parent : &canvasObject);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(l.anchorMin, l.anchorMax);
        rt.SetPivot(l.pivot);
        rt.SetAnchoredPosition(l.position);
        rt.SetSizeDelta(l.sizeDelta);
        return o;
    }
    // The object must have a RectTransform, as those made by Add do; the result is dereferenced
    // unchecked.
    static RectTransform& Rect(SceneObject& o) { return *o.GetComponent<RectTransform>(); }

    // Each of these four is made from the one before it, so their order must stay.
    Application app;
    Scene& scene = app.CreateScene("ui");
    SceneObject& canvasObject = scene.CreateObject("canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
};

// Corner 0 is the bottom left and corner 2 the top right, which is enough for rectangles that are
// not rotated.
inline void ExpectCorners(RectTransform& rt, Vec2 min, Vec2 max, const char* what) {
    Vec2 c[4];
    rt.GetCanvasCorners(c);
    EXPECT_NEAR(c[0].x, min.x, 1e-3f) << what;
    EXPECT_NEAR(c[0].y, min.y, 1e-3f) << what;
    EXPECT_NEAR(c[2].x, max.x, 1e-3f) << what;
    EXPECT_NEAR(c[2].y, max.y, 1e-3f) << what;
}

}  // namespace SpriteUITest
