// The resource vacuum on a fixture: a main document with one label, a main camera, fakes of the
// camera, sound and UI services, and small particle templates. What it plays and when, where the
// particles start, that each resource's attractor stays behind its label while the camera pans
// and zooms, the pools' reuse, and the constant-size effect.
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleForceField.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/Element.h"
#include "Framework/Core.UI/UiShellFixture.h"
#include "Game/Core.UI/VFX/Resources/ParticleVfx.h"
#include "Game/Core.UI/VFX/Resources/ParticleVfxForceField.h"
#include "Game/Core.UI/VFX/Resources/ResourcesVacuumFeedback.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeCamera.h"
#include "Game/Support/FakeResource.h"
#include "Game/Support/FakeUiManager.h"

using namespace Game::Core::UI::VFX::Resources;
using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Render::ParticleSystem;
using Framework::Abstraction::UiSfxEnum;

namespace {

// The icon's path is built from the id, so the two resources below carry different sprites and a
// mix-up would show.
GameTestSupport::FakeResource WithIcon(const std::string& id) {
    GameTestSupport::FakeResource r(id);
    r.icon = Engine::Render::SpriteLibrary::Get("Icons/" + id + ".svg");
    return r;
}

class Vacuum : public ::testing::Test {
protected:
    // Runs once, before the first fixture is constructed. The types must be registered by then
    // because the vacuum makes copies of its templates.
    static void SetUpTestSuite() { Game::RegisterTypes(); }
    // The order matters: the services and the camera exist first, then the vacuum gets its
    // templates while its object is still inactive, and only then is it switched on and the scene
    // built.
    Vacuum() {
        auto& services = ui.scene.CreateObject("Services");
        audio = &services.AddComponent<GameTestSupport::FakeAudioManager>();
        cameras = &services.AddComponent<GameTestSupport::FakeCamera>();
        uiManager = &services.AddComponent<GameTestSupport::FakeUiManager>();
        document = &ui.MainDocument();
        auto& camObject = ui.scene.CreateObject("Main Camera");
        // Away from the world origin on purpose of the zero-origin test: the centre of the screen
        // is then (3, 4) and cannot be mistaken for (0, 0).
        camObject.GetTransform().SetPosition({3, 4, -10});
        camera = &camObject.AddComponent<Engine::Render::Camera>();
        camera->SetOrthographicSize(5.6f);
        camera->SetPixelSize(1080, 1920);
        cameras->main = camera;

        auto& root = ui.Inactive("Vacuum");
        auto& flyingObject = ui.scene.CreateObject("Flying", &root);
        flyingObject.SetActive(false);
        flying = &flyingObject.AddComponent<ParticleSystem>();
        flying->SetDuration(1);
        flying->SetLooping(false);
        // No steady emission and a single burst of 15 at time 0, so the particle count of a flight
        // is exact.
        flying->SetRateOverTime(0);
        flying->SetBursts({{0, 15, 15}});
        flying->SetStartLifetime(1.4f);
        // Particles in world space keep their own path once emitted, whatever their object does
        // afterwards.
        flying->SetSimulationSpace(Engine::Render::ParticleSimulationSpace::World);
        flying->AddSprite(Engine::Render::SpriteLibrary::Get("template.svg"));
        auto& burstObject = ui.scene.CreateObject("Burst", &root);
        // The templates stay inactive, so they do not play themselves; what plays is copies of
        // them.
        burstObject.SetActive(false);
        burst = &burstObject.AddComponent<ParticleSystem>();
        burst->AddSprite(Engine::Render::SpriteLibrary::Get("template.svg"));
        auto& attractorObject = ui.scene.CreateObject("Attractor", &root);
        attractorObject.SetActive(false);
        attractorObject.AddComponent<Engine::Render::ParticleForceField>();
        attractor = &attractorObject.AddComponent<ParticleVfxForceField>();
        vacuum = &root.AddComponent<ResourcesVacuumFeedback>();
        // Has to come before the vacuum's object is switched on in the next line.
        vacuum->SetTemplates(flying, burst, attractor);
        root.SetActive(true);
        ui.Build();

        // The label: 200 x 100 pixels, 100 from the left and 50 from the top of the 1080 x 1920
        // document at scale 1, so its centre is screen pixel (200, 1820).
        uiManager->document = &document->GetDocument();
        auto element = std::make_unique<Engine::UI::Element>();
        element->Style().SetPosition(Engine::UI::Position::Absolute);
        element->Style().SetLeft(Engine::UI::Length::Px(100));
        element->Style().SetTop(Engine::UI::Length::Px(50));
        element->Style().SetWidth(Engine::UI::Length::Px(200));
        element->Style().SetHeight(Engine::UI::Length::Px(100));
        // The document takes ownership of the element; label is a plain pointer into its tree.
        label = document->RootVisualElement().Add(std::move(element));
        // One frame lays the label out. Before that it has no box, and a spawn would have no place
        // to aim at.
        ui.Frames(1);
    }

    // Where the attractor of a resource is on the screen.
    Vec2 AttractorOnScreen(const std::string& id) const {
        // Projects the attractor back through the camera, so a test can compare it with the label
        // in pixels. The resource must have been spawned before, since the attractor is used
        // without a null check.
        const Vec3 s = camera->WorldToScreenPoint(vacuum->Attractor(id)->GetTransform().Position());
        return {s.x, s.y};
    }
    // The copies now in flight. The two templates are left out by address, and the rest are told
    // apart by object name, so this relies on copies keeping the name "Flying".
    std::vector<ParticleSystem*> Flying() const {
        std::vector<ParticleSystem*> all, shown;
        ui.scene.FindAll(all);
        for (ParticleSystem* p : all)
            if (p != flying && p != burst && p->Object().ActiveInHierarchy() && p->Object().Name() == "Flying")
                shown.push_back(p);
        return shown;
    }

    ShellTest::UiScene ui;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    GameTestSupport::FakeCamera* cameras = nullptr;
    GameTestSupport::FakeUiManager* uiManager = nullptr;
    Engine::UI::UiDocument* document = nullptr;
    Engine::Render::Camera* camera = nullptr;
    ParticleSystem* flying = nullptr;
    ParticleSystem* burst = nullptr;
    ParticleVfxForceField* attractor = nullptr;
    ResourcesVacuumFeedback* vacuum = nullptr;
    Engine::UI::Element* label = nullptr;
    GameTestSupport::FakeResource gold = WithIcon("Gold");
    GameTestSupport::FakeResource points = WithIcon("academy_points");
};

}  // namespace

TEST_F(Vacuum, TheFlightTakesTheTemplatesDurationAndRingsTwiceWithTheGuardInterval) {
    EXPECT_FLOAT_EQ(vacuum->ParticleDuration(), 1);
    vacuum->Spawn(&gold, label, {1, 1, 0});
    // Spawn plays the first sound itself: no frame has run yet.
    EXPECT_EQ(audio->uiSounds, (std::vector<UiSfxEnum>{UiSfxEnum::Reward2}));
    // Half of the one-second flight must fall between 25 and 35 frames, which fits 30 frames at 60
    // a second.
    ui.Frames(25);
    EXPECT_EQ(audio->uiSounds.size(), 1u) << "the arrival sound waits half the flight";
    ui.Frames(10);
    EXPECT_EQ(audio->uiSounds, (std::vector<UiSfxEnum>{UiSfxEnum::Reward2, UiSfxEnum::Reward}));
    EXPECT_EQ(audio->uiGuards, (std::vector<float>{2.0f, 2.0f}));

    // An academy resource flies in silence.
    audio->uiSounds.clear();
    // The list was emptied first, and 120 frames are well past the point where the arrival sound
    // of the gold flight came.
    vacuum->Spawn(&points, label, {1, 1, 0});
    ui.Frames(120);
    EXPECT_TRUE(audio->uiSounds.empty());
}

TEST_F(Vacuum, TheParticlesShowTheIconStartAtTheOriginOrTheScreenCentreAndFollowTheAttractor) {
    vacuum->Spawn(&gold, label, {1, 2, 0});
    vacuum->Spawn(&gold, label, {0, 0, 0});
    // The checks below take shown[0] as the first spawn and shown[1] as the second.
    const auto shown = Flying();
    ASSERT_EQ(shown.size(), 2u);
    for (ParticleSystem* p : shown) {
        // Exactly one sprite: the icon replaces the template's sprite instead of joining it.
        ASSERT_EQ(p->SpriteCount(), 1);
        EXPECT_EQ(p->GetSprite(0), gold.Icon());
        ASSERT_EQ(p->InfluenceCount(), 1);
        EXPECT_EQ(p->GetInfluence(0), vacuum->Attractor("Gold")->ForceField());
    }
    const Vec3 a = shown[0]->GetTransform().Position(), b = shown[1]->GetTransform().Position();
    EXPECT_EQ((Vec2{a.x, a.y}), (Vec2{1, 2}));
    // The zero origin is the centre of the screen: under the camera.
    EXPECT_NEAR(b.x, 3, 1e-4f);
    EXPECT_NEAR(b.y, 4, 1e-4f);
    // The burst at time 0 is emitted in the first frame, not in Spawn.
    ui.Frames(1);
    EXPECT_EQ(shown[1]->ParticleCount(), 15);
    // The tolerance leaves room for some spread around the start, yet still tells the camera's x
    // of 3 from the world origin's 0.
    EXPECT_NEAR(shown[1]->WorldPosition(shown[1]->Particles()[0]).x, 3, 1.01f);
}

TEST_F(Vacuum, TheAttractorStaysBehindItsLabelWhileTheCameraPansAndZooms) {
    vacuum->Spawn(&gold, label, {1, 1, 0});
    // The label's centre is 100 + 200 / 2 = 200 from the left and 50 + 100 / 2 = 100 from the top.
    // Screen y runs upwards, so that is 1920 - 100 = 1820.
    const Vec2 labelCentre{200, 1820};
    EXPECT_NEAR(AttractorOnScreen("Gold").x, labelCentre.x, 0.01f);
    EXPECT_NEAR(AttractorOnScreen("Gold").y, labelCentre.y, 0.01f);
    // A pan: the camera moves and says where to.
    camera->GetTransform().SetPosition({-7, 12, -10});
    // The event is raised by hand and no frame follows, so the attractor has to move inside the
    // handler.
    cameras->OnMove().Raise(camera->GetTransform().Position());
    EXPECT_NEAR(AttractorOnScreen("Gold").x, labelCentre.x, 0.01f);
    EXPECT_NEAR(AttractorOnScreen("Gold").y, labelCentre.y, 0.01f);
    // A zoom changes the world point behind the label.
    const Vec3 before = vacuum->Attractor("Gold")->GetTransform().Position();
    // The camera gets its new size before the event goes out, so whoever projects through it in
    // the handler sees the new view.
    camera->SetOrthographicSize(9);
    cameras->OnZoom().Raise(9.0f);
    // Shows that the zoom really called for a move. The label is 340 pixels left of the screen's
    // centre (540, 960) and 860 above it; only a point at the centre would keep its world
    // position.
    EXPECT_NE(vacuum->Attractor("Gold")->GetTransform().Position(), before);
    EXPECT_NEAR(AttractorOnScreen("Gold").x, labelCentre.x, 0.01f);
    EXPECT_NEAR(AttractorOnScreen("Gold").y, labelCentre.y, 0.01f);
}

TEST_F(Vacuum, EachResourceHasOneAttractorAndWarmPoolsMakeNothingNew) {
    // No frame runs between the spawns, so no flight can return to the pool and each needs a
    // particle system of its own.
    for (int i = 0; i < 3; ++i) vacuum->Spawn(&gold, label, {1, 1, 0});
    vacuum->Spawn(&points, label, {1, 1, 0});
    EXPECT_NE(vacuum->Attractor("Gold"), nullptr);
    EXPECT_NE(vacuum->Attractor("Gold"), vacuum->Attractor("academy_points"));
    ui.Frames(200);  // every flight and burst back in its pool
    const int flyingMade = vacuum->FlyingPool()->CountAll();
    const int burstsMade = vacuum->BurstPool("Gold")->CountAll();
    // The flying pool is shared by the resources, so three gold flights and one of points make
    // four. Burst pools belong to one resource, hence three for gold.
    EXPECT_EQ(flyingMade, 4);
    EXPECT_EQ(burstsMade, 3);
    EXPECT_EQ(vacuum->FlyingPool()->CountInactive(), 4);
    // The same load again: the idle copies cover it, so the totals must not grow.
    for (int i = 0; i < 3; ++i) vacuum->Spawn(&gold, label, {1, 1, 0});
    ui.Frames(200);
    EXPECT_EQ(vacuum->FlyingPool()->CountAll(), flyingMade);
    EXPECT_EQ(vacuum->BurstPool("Gold")->CountAll(), burstsMade);
    // The burst shows the resource's icon at the label.
    std::vector<ParticleSystem*> all;
    // The flag brings in inactive objects as well, which is needed because the finished bursts lie
    // switched off in their pools.
    ui.scene.FindAll(all, true);
    int bursts = 0;
    for (ParticleSystem* p : all) {
        if (p == burst || p->Object().Name() != "Burst") continue;
        ++bursts;
        // Gold's bursts are children of gold's attractor, which puts them at the label and tells
        // them from those of the points.
        if (p->Object().Parent() == &vacuum->Attractor("Gold")->Object()) {
            EXPECT_EQ(p->GetSprite(0), gold.Icon());
        }
    }
    // Three for gold and one for the points, with the template left out.
    EXPECT_EQ(bursts, burstsMade + 1);
}

TEST_F(Vacuum, AttractorsLetGoOfTheCameraWhenDestroyed) {
    vacuum->Spawn(&gold, label, {1, 1, 0});
    // One resource has been spawned, so there is one attractor and one listener on each event.
    EXPECT_EQ(cameras->OnMove().Count(), 1u);
    EXPECT_EQ(cameras->OnZoom().Count(), 1u);
    // Destroying the vacuum takes its attractors with it, and the frame after lets the destruction
    // finish. A listener left behind would be called on a dead object at the next pan or zoom.
    ui.scene.Destroy(vacuum->Object());
    ui.Frames(1);
    EXPECT_EQ(cameras->OnMove().Count(), 0u);
    EXPECT_EQ(cameras->OnZoom().Count(), 0u);
}

TEST_F(Vacuum, AConstantSizeEffectScalesWithTheZoomWhileShown) {
    auto& o = ui.Inactive("Sized");
    o.AddComponent<ParticleVfx>();
    // The size is set before the effect is shown and no event is raised, so the first scale comes
    // from the camera itself: 11.2 / 5.6 = 2.
    camera->SetOrthographicSize(11.2f);
    o.SetActive(true);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 2, 1e-5f);
    // The camera's own size stays at 11.2, so the scale of 2.8 / 5.6 = 0.5 must come from the
    // event's value.
    cameras->OnZoom().Raise(2.8f);
    EXPECT_NEAR(o.GetTransform().LocalScale().y, 0.5f, 1e-5f);
    o.SetActive(false);
    // A hidden effect does not follow the zoom: 5.6 would give a scale of 1, but it stays at 0.5.
    cameras->OnZoom().Raise(5.6f);
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.5f, 1e-5f);
}
