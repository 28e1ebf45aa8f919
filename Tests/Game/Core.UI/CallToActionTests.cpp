// The call-to-action markers: placed once at the centre of their element plus the offset in
// viewport fractions, mirrored by the flips, hidden with their canvas while a menu is open and
// back at the same place after, reused from the pool once released, and bobbing while shown.
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Framework/Core.UI/ScreenTestSupport.h"
#include "Game/Core.UI/CallToAction/CallToActionManager.h"
#include "Game/Core.UI/UiManager.h"
#include "Game/RegisterTypes.h"
#include "ShellFakes.h"

using namespace ShellTest;
using Game::Core::UI::CallToAction::CallToActionItem;
using Game::Core::UI::CallToAction::CallToActionManager;

namespace {

// The constructor prepares the complete scene, including a laid-out target, so a test can call
// Show at once. Each marker it gets stays in use until Release returns it to the pool.
class CallToActionTest : public ::testing::Test {
protected:
    // The markers are copies of their template: the copying is the type registry's.
    static void SetUpTestSuite() { Game::RegisterTypes(); }
    CallToActionTest() {
        auto& camObject = ui.scene.CreateObject("Camera");
        camera = &camObject.AddComponent<FakeCamera>();
        camera->main = &camObject.AddComponent<Engine::Render::Camera>();
        // The same size as the panel in the expected anchors, which divide by 1080 and 1920.
        camera->main->SetPixelSize(1080, 1920);
        auto& shell = ui.scene.CreateObject("UI");
        shell.AddComponent<Engine::UI::UiDocument>().SetPanelSettingsPath("Panels/Main.json");
        manager = &shell.AddComponent<Game::Core::UI::UiManager>();
        menu = &ui.scene.CreateObject("Menu", &shell).AddComponent<LoggingScreen>();
        menu->SetLayoutAsset(ui.Layout(DialogXml(), "Screens/Dialog.xml"));
        menu->SetAutoHide(true);

        // Kept inactive until SetReferences has supplied the canvas and the template, then
        // activated before the scene is built.
        auto& cta = ui.Inactive("CallToAction");
        auto& canvasObject = ui.scene.CreateObject("Canvas", &cta);
        canvasObject.AddComponent<Engine::UI::RectTransform>();
        canvas = &canvasObject.AddComponent<Engine::UI::SpriteUI::Canvas>();
        // The template sits beside the canvas and is left inactive; the markers made from it are
        // the ones placed on the canvas.
        auto& hand = ui.Inactive("Hand", &cta);
        hand.AddComponent<Engine::UI::RectTransform>();
        hand.AddComponent<Engine::UI::SpriteUI::Image>();
        auto& item = hand.AddComponent<CallToActionItem>();
        cta.AddComponent<CallToActionManager>().SetReferences(canvas, &item);
        cta.SetActive(true);
        ui.Build();
        cta_ = cta.GetComponent<CallToActionManager>();
        manager->Initialize();
        // A target in the document: 200 x 100 panel units whose centre is at (300, 500).
        target = manager->MainDocument()->Root().Emplace<Engine::UI::Element>();
        // The centre follows from these values: 200 + 200 / 2 = 300 across and 450 + 100 / 2 = 500
        // down.
        auto& st = target->Style();
        st.SetPosition(Engine::UI::Position::Absolute);
        st.SetLeft(Engine::UI::Length::Px(200));
        st.SetTop(Engine::UI::Length::Px(450));
        st.SetWidth(Engine::UI::Length::Px(200));
        st.SetHeight(Engine::UI::Length::Px(100));
        // The frame lays the target out. Show places a marker from the element's bounds, which
        // must be known by then.
        ui.Frames(1);
    }
    Game::Abstraction::IUiCallToActionItem* Show(bool flipX, bool flipY, Engine::Core::Vec2 offset = {}) {
        Game::Abstraction::CallToActionSettings s;
        s.targetElement = target;
        s.positionOffset = offset;
        s.flipX = flipX;
        s.flipY = flipY;
        return cta_->Show(s);
    }
    // The item must come from Show: the cast yields null for any other implementation, and the
    // result is not checked.
    static Engine::Core::SceneObject& ObjectOf(Game::Abstraction::IUiCallToActionItem* item) {
        return dynamic_cast<CallToActionItem*>(item)->Object();
    }

    UiScene ui;
    FakeCamera* camera = nullptr;
    Game::Core::UI::UiManager* manager = nullptr;
    LoggingScreen* menu = nullptr;
    Engine::UI::SpriteUI::Canvas* canvas = nullptr;
    CallToActionManager* cta_ = nullptr;
    Engine::UI::Element* target = nullptr;
};

}  // namespace

TEST_F(CallToActionTest, AMarkerSitsAtItsElementPlusTheOffsetMirroredByTheFlips) {
    struct Row {
        bool flipX, flipY;
        Engine::Core::Vec3 scale;
    };
    // Each flip negates the scale on its own axis, and z stays 1 in all four combinations.
    for (const Row& r : {Row{false, false, {1, 1, 1}}, Row{true, false, {-1, 1, 1}}, Row{false, true, {1, -1, 1}},
                         Row{true, true, {-1, -1, 1}}}) {
        auto* item = Show(r.flipX, r.flipY, {0.02f, 0.01f});
        const auto scale = ObjectOf(item).GetTransform().LocalScale();
        EXPECT_EQ(scale.x, r.scale.x);
        EXPECT_EQ(scale.y, r.scale.y);
        EXPECT_EQ(scale.z, r.scale.z);
        // The centre (300, 500) of a 1080 x 1920 panel, y up: (0.2778, 0.7396), plus the offset.
        const auto a = item->Transform()->AnchorMin();
        EXPECT_NEAR(a.x, 300.0f / 1080 + 0.02f, 1e-4);
        // Panel y grows downwards and anchor y upwards, hence the 1 - 500 / 1920. A positive
        // offset therefore moves the marker up: 0.7396 + 0.01 = 0.7496.
        EXPECT_NEAR(a.y, 1 - 500.0f / 1920 + 0.01f, 1e-4);
        // Equal minimum and maximum anchors pin the marker to a point instead of stretching it
        // over an area.
        EXPECT_EQ(item->Transform()->AnchorMax().x, a.x);
        EXPECT_EQ(item->Transform()->AnchorMax().y, a.y);
        EXPECT_EQ(ObjectOf(item).Parent(), &canvas->Object()) << "on the canvas";
        // Releasing inside the loop lets the next Show take the same marker; otherwise the pool
        // would have to create four.
        item->Release();
    }
    EXPECT_EQ(cta_->Pool().CountAll(), 1) << "one marker served every showing";
}

TEST_F(CallToActionTest, AMarkerIsPlacedOnceAndDoesNotFollowItsElement) {
    auto* item = Show(false, false);
    const auto before = item->Transform()->AnchorMin();
    // This moves the target's centre from 300 to 700, so a marker that followed it would go from
    // about 0.278 to 0.648 across.
    target->Style().SetLeft(Engine::UI::Length::Px(600));
    ui.Frames(1);
    EXPECT_EQ(item->Transform()->AnchorMin().x, before.x);
}

TEST_F(CallToActionTest, AnOpenMenuHidesEveryMarkerWithoutReleasingIt) {
    auto* a = Show(false, false);
    auto* b = Show(true, false);
    // Two markers in use at the same time must be separate objects, as reuse starts only after a
    // release.
    EXPECT_NE(a, b);
    ui.Frames(1);
    EXPECT_TRUE(ObjectOf(a).ActiveInHierarchy());
    menu->ShowScreen("World");
    // The canvas is what gets switched off, and the markers disappear as its children.
    EXPECT_FALSE(canvas->Object().ActiveSelf());
    EXPECT_FALSE(ObjectOf(a).ActiveInHierarchy());
    const auto place = a->Transform()->AnchorMin();
    menu->HideScreen("CloseButton");
    EXPECT_TRUE(ObjectOf(a).ActiveInHierarchy());
    EXPECT_TRUE(ObjectOf(b).ActiveInHierarchy());
    EXPECT_EQ(a->Transform()->AnchorMin().x, place.x);
    // Both still count as active, so hiding them gave nothing back to the pool.
    EXPECT_EQ(cta_->Pool().CountActive(), 2);
}

TEST_F(CallToActionTest, AMarkerShownUnderAnOpenMenuIsPlacedAndAppearsWhenItCloses) {
    menu->ShowScreen("World");
    auto* item = Show(false, false);
    EXPECT_FALSE(ObjectOf(item).ActiveInHierarchy());
    // The anchor is already right while the canvas is off, so placement does not wait for the menu
    // to close.
    EXPECT_NEAR(item->Transform()->AnchorMin().x, 300.0f / 1080, 1e-4);
    menu->HideScreen("CloseButton");
    EXPECT_TRUE(ObjectOf(item).ActiveInHierarchy());
}

TEST_F(CallToActionTest, AReleasedMarkerIsHiddenAndTheNextShowReusesIt) {
    // Flipped on both axes on purpose: if the reused marker kept its old scale, the check below
    // would read -1 instead of 1.
    auto* a = Show(true, true);
    a->Release();
    EXPECT_FALSE(ObjectOf(a).ActiveSelf());
    auto* again = Show(false, false);
    EXPECT_EQ(again, a);
    EXPECT_EQ(ObjectOf(again).GetTransform().LocalScale().x, 1) << "the scale is set again";
    EXPECT_TRUE(ObjectOf(again).ActiveSelf());
}

TEST_F(CallToActionTest, AShownMarkerBobsAndComesBack) {
    auto* item = dynamic_cast<CallToActionItem*>(Show(false, false));
    EXPECT_TRUE(item->IsBouncing());
    // Stops in the middle of a bob, where the marker is away from its resting height of 0.
    ui.Frames(13);
    const float y = item->Transform()->AnchoredPosition().y;
    EXPECT_NE(y, 0);
    ui.Frames(120);
    EXPECT_TRUE(item->IsBouncing()) << "an endless loop";
    // Release must also end the endless bounce, or it would go on running on a pooled marker.
    item->Release();
    EXPECT_FALSE(item->IsBouncing());
}
