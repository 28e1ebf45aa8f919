// The mouse cursor's look: one manager per application (handed on to the next scene's), the
// default, clickable and loading looks, and the hover component on sprite-UI buttons.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Framework/Core.UI/CursorManager.h"
#include "Framework/Core.UI/MousePointer.h"

using namespace Framework::Core::UI;
using Engine::Core::Application;

namespace {

class CursorTest : public ::testing::Test {
protected:
    // The members are initialized in this order, each from the one above it, so the manager is
    // there before a test body or MakeButton runs.
    Application app;
    Engine::Core::Scene& scene = app.CreateScene("test");
    CursorManager& cursors = scene.CreateObject("Cursor").AddComponent<CursorManager>();

    struct Pointer {
        Engine::UI::SpriteUI::Button* button;
        MousePointer* pointer;
    };
    Pointer MakeButton() {
        auto& o = scene.CreateObject("Button");
        Pointer p{&o.AddComponent<Engine::UI::SpriteUI::Button>(), &o.AddComponent<MousePointer>()};
        // The pair is returned only after a frame has run, so the tests meet a pointer that is
        // past its first frame.
        app.StepFrames(1);
        return p;
    }
};

}  // namespace

TEST_F(CursorTest, TheFirstManagerIsTheInstanceAndTheNextScenesTakesOver) {
    EXPECT_EQ(CursorManager::Instance(), &cursors);
    auto& second = scene.CreateObject("Second").AddComponent<CursorManager>();
    // The mark is read before the frame is stepped, while the reference to the component can still
    // be used; the lookup by name comes after it.
    EXPECT_TRUE(second.Object().IsDestroyed());
    app.StepFrames(1);
    EXPECT_EQ(scene.Find("Second"), nullptr) << "a second manager in the same scene removes its object";
    EXPECT_EQ(CursorManager::Instance(), &cursors);

    // The next scene is made while this one still stands, and this one goes at the end of
    // that frame.
    CursorManager* successor = nullptr;
    // This manager is also made while another one exists, yet it must survive: the rule that
    // removes a second manager holds within one scene, not across two.
    app.SetSceneFactory([&](Application& a, const std::string& name) {
        auto next = std::make_unique<Engine::Core::Scene>(a, name);
        successor = &next->CreateObject("Cursor").AddComponent<CursorManager>();
        return next;
    });
    (void)app.LoadSceneAsync("next");
    app.StepFrames(2);
    // From here on scene and cursors refer to the scene that was replaced, so the checks use only
    // successor.
    ASSERT_TRUE(successor);
    EXPECT_FALSE(successor->IsDestroyed());
    EXPECT_EQ(CursorManager::Instance(), successor);
}

TEST_F(CursorTest, TheDefaultLookFollowsTheLoadingMode) {
    app.StepFrames(1);
    EXPECT_EQ(cursors.Look(), CursorLook::Default);
    cursors.Clickable();
    EXPECT_EQ(cursors.Look(), CursorLook::Clickable);
    // The loading flag is taken into account when Default() runs. Until then the clickable look
    // stays, and Default() then gives Loading in place of Default.
    cursors.SetIsLoadingMode(true);
    EXPECT_EQ(cursors.Look(), CursorLook::Clickable) << "the flag alone changes nothing";
    cursors.Default();
    EXPECT_EQ(cursors.Look(), CursorLook::Loading);
}

TEST_F(CursorTest, HoveringAButtonThatCanBePressedShowsTheClickableCursor) {
    auto [button, pointer] = MakeButton();
    ASSERT_TRUE(pointer->IsValid());
    button->SetHovered(true);
    EXPECT_EQ(cursors.Look(), CursorLook::Clickable);
    button->SetHovered(false);
    EXPECT_EQ(cursors.Look(), CursorLook::Default);

    button->SetInteractable(false);
    // The hover is recorded although the button cannot be pressed; only the cursor stays as it
    // was.
    button->SetHovered(true);
    EXPECT_EQ(cursors.Look(), CursorLook::Default);
    EXPECT_TRUE(pointer->IsHover());

    // Switched off and on while hovered: the cursor follows at once.
    button->SetInteractable(true);
    // No new hover is sent here. SetActive works from the hover state kept since SetHovered(true)
    // above.
    pointer->SetActive(true);
    EXPECT_EQ(cursors.Look(), CursorLook::Clickable);
    pointer->SetActive(false);
    EXPECT_EQ(cursors.Look(), CursorLook::Default);
    pointer->SetActive(true);
    // Disabling the component while it is hovered gives the cursor back just as SetActive(false)
    // does, so no clickable look is left behind.
    pointer->SetEnabled(false);
    EXPECT_EQ(cursors.Look(), CursorLook::Default);
}

TEST(MousePointer, WithoutACursorManagerItStaysInactive) {
    // Uses an application of its own, because the fixture would bring a cursor manager with it.
    Application app;
    auto& o = app.CreateScene("s").CreateObject("Button");
    auto& button = o.AddComponent<Engine::UI::SpriteUI::Button>();
    auto& pointer = o.AddComponent<MousePointer>();
    app.StepFrames(1);
    EXPECT_FALSE(pointer.IsValid());
    // The request is refused rather than stored, as IsActive() shows right after it.
    pointer.SetActive(true);
    EXPECT_FALSE(pointer.IsActive());
    button.SetHovered(true);  // no manager to tell: nothing happens
    EXPECT_TRUE(pointer.IsHover());
}
