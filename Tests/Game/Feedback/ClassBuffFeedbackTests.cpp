// The shipped class buff reveal (its scene fragment with the shipped pictures): what a showing
// reveals and when, the flight to the slot given as a screen point, one continue per showing
// with one OnComplete, a new showing that stops an old one, and the revealed overlay as the
// software renderer draws it (ACADEMY_UPDATE_SCREENSHOTS=1 writes the reference anew).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Game/Feedback/ClassBuffFeedback.h"
#include "Game/Support/ShippedAssets.h"
#include "Support/ImageCompare.h"

namespace {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Game::Feedback::ClassBuffFeedback;

constexpr const char* RevealScene = R"({"name": "Game", "objects": [
  {"name": "Services", "components": [{"type": "SceneController"}]},
  {"include": "Parts/ClassBuff.Game.json"}
]})";

// The reveal's sequence: fades 0.6 s, the icon's pop 0.5 s, three bounces of 0.7 s, the white
// flash 0.2 s and 0.4 s.
constexpr float RevealSeconds = 0.6f + 0.5f + 3 * 0.7f + 0.2f + 0.4f;
// The flight (1 s) and the fade (0.3 s).
constexpr float ContinueSeconds = 1.3f;

class ClassBuffReveal : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets().release(); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    ClassBuffReveal() {
        Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        app.AdoptScene(loader.LoadText(app, RevealScene, "Scenes/Game.json"));
        reveal = app.CurrentScene()->FindFirst<ClassBuffFeedback>();
        // A screen half the reference size: a canvas unit is half a pixel.
        canvas = app.CurrentScene()->FindFirst<Engine::UI::SpriteUI::Canvas>();
        canvas->SetScreenSize(540, 960);
        completed = reveal->OnComplete().Connect([this] { ++completions; });
        icon = Engine::Render::SpriteLibrary::Get("Art/Icons/academy_points.svg");
    }

    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) app.Step(0.05);
    }
    Engine::Core::SceneObject& Part(const std::string& path) const {
        auto* o = app.CurrentScene()->Find("Class Buff/" + path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
    void Tap() { Part("Main/Description/Continue").GetComponent<Engine::UI::SpriteUI::Button>()->Click(); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    Engine::Core::Application app;
    ClassBuffFeedback* reveal = nullptr;
    Engine::UI::SpriteUI::Canvas* canvas = nullptr;
    Engine::Render::Sprite* icon = nullptr;
    int completions = 0;
    Engine::Core::Connection completed;
};

TEST_F(ClassBuffReveal, RevealsTheBuffStepByStepAndFliesItToTheSlotAtTheContinueTap) {
    EXPECT_FALSE(Shown("Main"));
    EXPECT_FALSE(Shown("Background"));
    ASSERT_NE(icon, nullptr);
    reveal->Show({300, 1500, 0}, "Focused dogs", icon);
    EXPECT_TRUE(reveal->IsShowing());
    EXPECT_TRUE(Shown("Main/Spotlight"));
    EXPECT_TRUE(Shown("Main/Top"));
    for (const char* hidden : {"Main/New Unlock", "Main/Icon Parent/Icon Container/Icon", "Main/Description",
                               "Main/Icon Parent/Glow Yellow", "Main/Icon Parent/Sparkles"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(Part("Main/Description/Name").GetComponent<Engine::UI::SpriteUI::Text>()->GetText(), "Focused dogs");
    EXPECT_EQ(Part("Main/Icon Parent/Icon Container/Icon").GetComponent<Engine::UI::SpriteUI::Image>()->GetSprite(), icon);

    Wait(1.2f);  // faded in, the icon popped: the new-unlock ribbon shows, the icon not yet
    EXPECT_TRUE(Shown("Main/New Unlock"));
    EXPECT_FALSE(Shown("Main/Icon Parent/Icon Container/Icon"));
    Tap();  // the continue button is not there before the reveal has ended
    Wait(RevealSeconds - 1.2f + 0.1f);
    for (const char* shown : {"Main/Icon Parent/Icon Container/Icon", "Main/Description", "Main/Icon Parent/Glow Yellow",
                              "Main/Icon Parent/Sparkles"})
        EXPECT_TRUE(Shown(shown)) << shown;

    Tap();
    Tap();  // a second tap of the same showing goes nowhere
    for (const char* hidden : {"Main/Top", "Main/Description", "Main/Spotlight", "Main/Icon Parent/Sparkles"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    Wait(1.05f);
    // The screen point (300, 1500) is (600, 3000) in the canvas of a half-size screen.
    const Vec2 at = reveal->IconParentContainer()->CanvasPosition();
    EXPECT_NEAR(at.x, 600, 0.5f);
    EXPECT_NEAR(at.y, 3000, 0.5f);
    EXPECT_NEAR(reveal->IconParentContainer()->GetTransform().LocalScale().x, 0.38f, 1e-3f);
    EXPECT_EQ(completions, 0);
    Wait(ContinueSeconds - 1.05f + 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(reveal->IsShowing());
    EXPECT_FALSE(Shown("Main"));
    EXPECT_FALSE(Shown("Background"));
    reveal->Continue();
    Wait(2);
    EXPECT_EQ(completions, 1);

    // The next showing starts again from the icon's place and completes once more.
    reveal->Show({100, 100, 0}, "Calm handlers", icon);
    const Vec2 start = reveal->IconParentContainer()->AnchoredPosition();
    EXPECT_EQ(start.x, reveal->DefaultIconPosition().x);
    EXPECT_EQ(start.y, reveal->DefaultIconPosition().y);
    EXPECT_EQ(reveal->IconParentContainer()->GetTransform().LocalScale().x, 1);
    Wait(RevealSeconds + 0.1f);
    Tap();
    Wait(ContinueSeconds + 0.1f);
    EXPECT_EQ(completions, 2);
}

TEST_F(ClassBuffReveal, ANewShowingStopsWhatTheLastOneLeftRunning) {
    auto& tweens = app.Global<Engine::Tween::TweenManager>();
    const int idle = tweens.ActiveCount();
    reveal->Show({300, 1500, 0}, "Focused dogs", icon);
    Wait(RevealSeconds + 0.1f);
    const int revealed = tweens.ActiveCount();  // the two pulses
    Tap();
    Wait(0.5f);  // mid-flight
    reveal->Show({100, 200, 0}, "Calm handlers", icon);
    Wait(0.7f);
    // The old flight neither moves nor shrinks the new icon, and its end neither hides the
    // overlay nor completes anything.
    const Vec2 at = reveal->IconParentContainer()->AnchoredPosition();
    EXPECT_EQ(at.x, reveal->DefaultIconPosition().x);
    EXPECT_EQ(at.y, reveal->DefaultIconPosition().y);
    EXPECT_GE(reveal->IconParentContainer()->GetTransform().LocalScale().x, 1);
    Wait(ContinueSeconds);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Shown("Main"));
    EXPECT_TRUE(Shown("Background"));
    // Shown again before its end: one pulse of each kind, never two.
    Wait(RevealSeconds);
    reveal->Show({100, 200, 0}, "Star pupils", icon);
    Wait(RevealSeconds + 0.1f);
    EXPECT_EQ(tweens.ActiveCount(), revealed);
    Tap();
    Wait(ContinueSeconds + 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), idle);
}

TEST_F(ClassBuffReveal, TheRevealedOverlayLooksAsCommitted) {
    Engine::Render::SoftwareRenderBackend backend(720, 1280);
    Engine::Render::TextureCache pictures(backend, ACADEMY_SOURCE_DATA);
    Engine::Platform::FramePresenter presenter(backend, pictures);
    presenter.SetClearColor({0.55f, 0.72f, 0.5f, 1});
    reveal->Show({360, 140, 0}, "Focused dogs", icon);
    Wait(RevealSeconds + 0.1f);
    presenter.Present(app);
    Engine::Render::Image image;
    ASSERT_TRUE(backend.ReadPixels(image));
    const auto r = ImageCompare::CompareWithFile(image, ACADEMY_TEST_FIXTURES "/screenshots/ClassBuffReveal.png",
                                                 "ClassBuffReveal.actual.png");
    EXPECT_TRUE(r.match) << r.message;
}

}  // namespace
