// Particles: emission by rate and bursts from the application's random source, the shapes,
// world and local simulation, gravity, force fields, colour and size over lifetime, the
// texture sheet, the fixed-capacity buffer, play / stop / clear, and drawing by camera layer.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/ParticleForceField.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Render;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    // A system that emits only what a test asks for: no rate, long-lived, not moving.
    ParticleSystem& Make(const char* name = "fx", Vec3 at = {}) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& ps = o.AddComponent<ParticleSystem>();
        // These settings make particle counts exact: nothing appears without a burst, a rate or an
        // Emit call, and 100 s of life outlasts the frames stepped here, so only tests that
        // shorten it see particles expire.
        ps.SetRateOverTime(0);
        ps.SetStartLifetime(100);
        ps.SetStartSpeed(0);
        ps.SetDuration(1);
        ps.SetLooping(false);
        return ps;
    }
    // A frame advances a sixtieth of a second, so 30 frames are half a second.
    void Frames(int n) { app.StepFrames(n); }

    Application app;
    Scene& scene = app.CreateScene("s");
};

}  // namespace

TEST_F(ParticleTest, BurstsEmitACountBetweenTheirEndsAndTheRateOwesNoFraction) {
    ParticleSystem& exact = Make("exact");
    exact.SetBursts({{0, 7, 7}});
    ParticleSystem& ranged = Make("ranged");
    ranged.SetBursts({{0, 3, 9}, {0.5f, 2, 2}});
    ParticleSystem& rated = Make("rated");
    rated.SetRateOverTime(10);
    // A burst at time 0 fires within the first frame.
    Frames(1);
    EXPECT_EQ(exact.ParticleCount(), 7);
    EXPECT_GE(ranged.ParticleCount(), 3);
    EXPECT_LE(ranged.ParticleCount(), 9);
    // The first burst's size is random, so it is kept to let the second burst's fixed two be
    // checked exactly.
    const int first = ranged.ParticleCount();
    Frames(30);  // past 0.5 s: the second burst
    EXPECT_EQ(ranged.ParticleCount(), first + 2);
    EXPECT_EQ(exact.ParticleCount(), 7);
    // 61 frames have now passed, just over the one second duration. Each frame owes a sixth of a
    // particle at rate 10, and those fractions must add up to exactly ten.
    Frames(30);  // the whole second of a non-looping system: ten from the rate, no more after
    EXPECT_EQ(rated.ParticleCount(), 10);
    Frames(60);
    EXPECT_EQ(rated.ParticleCount(), 10);
    // Emission ends with the duration, but the system stays alive while its particles do.
    EXPECT_FALSE(rated.IsEmitting());
    EXPECT_TRUE(rated.IsAlive());
}

TEST_F(ParticleTest, ALoopingSystemFiresItsBurstEveryCycle) {
    ParticleSystem& ps = Make();
    ps.SetLooping(true);
    ps.SetDuration(0.5f);
    ps.SetBursts({{0, 4, 4}});
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 4);
    // After 61 frames the bursts at 0, 0.5 and 1.0 s have fired, and 3 x 4 = 12 because none has
    // expired.
    Frames(60);  // one second: two more cycles
    EXPECT_EQ(ps.ParticleCount(), 12);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    // Each run builds its own application, so no random state carries over from one run to the
    // next.
    const auto run = [](uint64_t seed) {
        Application::Options o;
        o.random = std::make_unique<Random>(seed);
        Application a(std::move(o));
        Scene& s = a.CreateScene("s");
        auto& ps = s.CreateObject("fx").AddComponent<ParticleSystem>();
        ps.SetStartSpeed({1, 3});
        ps.SetStartLifetime({1, 2});
        ps.SetBursts({{0, 5, 15}});
        // Twenty frames are a third of a second, below the shortest lifetime of 1 s, so every
        // particle of the burst is still there to compare.
        a.StepFrames(20);
        std::vector<float> out;
        for (const auto& p : ps.Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.lifetime});
        return out;
    };
    // Exact float equality is intended: one seed must repeat the same draws and the same
    // arithmetic. The vector's length also compares the burst's random count.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(ParticleTest, ShapesPlaceParticlesInsideTheirScaledRadiusMovingOutward) {
    struct Case {
        ParticleShape shape;
        Vec3 scale;
    };
    for (const Case& c : {Case{ParticleShape::Circle, {1, 1, 1}}, Case{ParticleShape::Circle, {2, 0.5f, 1}},
                          Case{ParticleShape::Sphere, {1, 1, 1}}}) {
        ParticleSystem& ps = Make("fx", {10, 20, 0});
        ps.SetShape(c.shape);
        ps.SetRadius(3);
        ps.SetShapeScale(c.scale);
        ps.SetStartSpeed(1);
        // Emit places the particles at once, without a frame, so the positions checked are those
        // at birth.
        ps.Emit(200);
        for (const auto& p : ps.Particles()) {
            const Vec3 d = ps.WorldPosition(p) - Vec3{10, 20, 0};
            // Dividing by the scale turns the stretched shape back into a plain one of radius 3.
            // The scale 2 by 0.5 gives half-axes of 6 and 1.5, where a direct distance check would
            // be wrong.
            const float x = d.x / c.scale.x, y = d.y / c.scale.y, z = d.z / c.scale.z;
            EXPECT_LE(std::sqrt(x * x + y * y + z * z), 3.0001f);
            if (c.shape == ParticleShape::Circle) {
                EXPECT_EQ(d.z, 0);
            }
            // The shape's scale moves the birth point but must not stretch the start speed.
            EXPECT_NEAR(p.velocity.Length(), 1, 1e-4f);
            EXPECT_GE(Vec3::Dot(p.velocity, d), -1e-4f);  // outward
        }
        scene.Destroy(ps.Object());
        Frames(1);
    }
}

TEST_F(ParticleTest, WorldParticlesStayWhereTheyWereBornLocalOnesMoveWithTheSystem) {
    ParticleSystem& world = Make("world");
    world.SetSimulationSpace(ParticleSimulationSpace::World);
    // Radius 0 puts the birth exactly on the system's position, which allows exact comparison
    // below.
    world.SetRadius(0);
    ParticleSystem& local = Make("local");
    local.SetRadius(0);
    world.Emit(1);
    local.Emit(1);
    // Both systems move only after emitting. The world particle keeps the origin, while the local
    // one is its stored offset of 0 added to the new position.
    world.GetTransform().SetPosition({4, 0, 0});
    local.GetTransform().SetPosition({4, 0, 0});
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), (Vec3{0, 0, 0}));
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), (Vec3{4, 0, 0}));
}

TEST_F(ParticleTest, GravityAndAForceFieldBendThePathAndLifetimeEndsIt) {
    ParticleSystem& falling = Make("falling");
    falling.SetRadius(0);
    falling.SetGravity({0, -2, 0});
    falling.SetStartLifetime(1);
    falling.Emit(1);
    falling.Simulate(0.5f);
    // Half a second at -2 gives a velocity of -1.
    EXPECT_NEAR(falling.Particles()[0].velocity.y, -1, 1e-5f);
    EXPECT_LT(falling.Particles()[0].position.y, 0);
    // The age becomes 0.5 + 0.6 = 1.1 s, past the lifetime of 1, so the particle is removed.
    falling.Simulate(0.6f);
    EXPECT_EQ(falling.ParticleCount(), 0);

    // A field pulls from afar and, with drag, gathers the particles on its point.
    auto& fieldObject = scene.CreateObject("field");
    fieldObject.GetTransform().SetPosition({5, 5, 0});
    auto& field = fieldObject.AddComponent<ParticleForceField>();
    field.SetStrength(40);
    field.SetDrag(4);
    ParticleSystem& pulled = Make("pulled");
    // World space lets the stored positions be compared directly with the field's point.
    pulled.SetSimulationSpace(ParticleSimulationSpace::World);
    pulled.SetStartSpeed(2);
    pulled.AddInfluence(&field);
    pulled.Emit(10);
    // Three seconds in frame-sized steps, enough for drag to use up the swing around the point.
    for (int i = 0; i < 180; ++i) pulled.Simulate(1.0f / 60);
    for (const auto& p : pulled.Particles()) EXPECT_LT(Vec3::Distance(p.position, {5, 5, 0}), 0.6f);
    // Out of its range it does nothing; removed, neither.
    ParticleSystem& far = Make("far");
    far.SetRadius(0);
    // The far system sits at the origin, about 7.07 from the field, well outside a range of 1. It
    // has no speed or gravity either, so its particle must not move at all.
    field.SetRange(1);
    far.AddInfluence(&field);
    far.Emit(1);
    far.Simulate(1);
    EXPECT_EQ(far.Particles()[0].position, (Vec3{0, 0, 0}));
    pulled.RemoveAllInfluences();
    EXPECT_EQ(pulled.InfluenceCount(), 0);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLifetime) {
    ParticleSystem& ps = Make();
    ps.SetStartLifetime(2);
    ps.SetStartSize(2);
    // Equal ends leave the random start colour no choice, so the result can be computed.
    ps.SetStartColor({Color{1, 0.5f, 1, 1}, Color{1, 0.5f, 1, 1}});
    ps.ColorOverLifetime() = {true, Color{1, 1, 1, 1}, Color{1, 1, 1, 0}};
    ps.SizeOverLifetime() = {true, 1, 0};
    ps.Emit(1);
    // A quarter of the 2 s lifetime has passed, so alpha and the size factor have both fallen from
    // 1 to 0.75. They multiply the start values: size 2 x 0.75 = 1.5, and green stays at 0.5 x 1.
    ps.Simulate(0.5f);
    const auto& p = ps.Particles()[0];
    EXPECT_NEAR(p.color.a, 0.75f, 1e-5f);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(p.size, 1.5f, 1e-5f);
}

TEST_F(ParticleTest, TheTextureSheetsSpritesCanBeRemovedAndAdded) {
    ParticleSystem& ps = Make();
    Sprite* a = SpriteLibrary::Get("a.png");
    Sprite* b = SpriteLibrary::Get("b.png");
    ps.AddSprite(a);
    ps.Emit(1);
    EXPECT_EQ(ps.SpriteOf(ps.Particles()[0]), a);
    // The vacuum's swap: the template's one sprite becomes the icon, for old particles too.
    ps.RemoveSprite(0);
    ps.AddSprite(b);
    EXPECT_EQ(ps.SpriteCount(), 1);
    // The sprite is looked up in the system's current list, not fixed at birth, so a particle
    // emitted under the old sprite shows the new one.
    EXPECT_EQ(ps.SpriteOf(ps.Particles()[0]), b);
    ps.RemoveSprite(5);  // out of range: nothing
    EXPECT_EQ(ps.SpriteCount(), 1);
}

TEST_F(ParticleTest, CapacityIsFixedAndAWarmSystemKeepsItsBuffer) {
    ParticleSystem& ps = Make();
    ps.SetMaxParticles(5);
    ps.SetStartLifetime(0.1f);
    ps.SetLooping(true);
    ps.SetDuration(0.2f);
    // The burst asks for 20 but only 5 fit; the rest are dropped rather than growing the buffer.
    ps.SetBursts({{0, 20, 20}});
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 5);
    const auto* buffer = ps.Particles().data();
    // Two seconds cover ten cycles of 0.2 s, and with 0.1 s lives the system empties and refills
    // each time. A changed address would mean the buffer had been reallocated.
    Frames(120);
    EXPECT_EQ(ps.Particles().data(), buffer);
    EXPECT_LE(ps.ParticleCount(), 5);
}

TEST_F(ParticleTest, PlayStopClearAndAlive) {
    ParticleSystem& ps = Make();
    ps.SetBursts({{0, 3, 3}});
    ps.SetStartLifetime(0.5f);
    Frames(1);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 3);
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());  // the particles live out
    // Forty frames are 0.67 s, longer than the 0.5 s lifetime, so the last particles are gone.
    Frames(40);
    EXPECT_FALSE(ps.IsAlive());
    // Play starts the timeline again from zero, so the burst at time 0 fires a second time.
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 3);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    // Hiding clears it; showing plays it from the start again.
    Frames(1);
    ps.Object().SetActive(false);
    EXPECT_FALSE(ps.IsAlive());
    ps.Object().SetActive(true);
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 3);
    // With this off, showing the object does not start the system, and hiding it has already
    // cleared the old particles.
    ps.SetPlayOnEnable(false);
    ps.Object().SetActive(false);
    ps.Object().SetActive(true);
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleTest, TheWorldPassDrawsParticlesOnlyThroughCamerasOfTheirLayerInDepthOrder) {
    TestSupport::TempFolder folder{"academy-particles"};
    Image img;
    // The picture is twice as tall as wide, so a quad that ignored its shape would show in the
    // height check.
    img.width = 10;
    img.height = 20;
    img.rgba.assign(10 * 20 * 4, 255);
    std::string error;
    ASSERT_TRUE(ImageLoader::SavePng(img, folder.Path() / "dot.png", error)) << error;
    NullRenderBackend backend;
    TextureCache textures{backend, folder.Path()};
    auto& cam = scene.CreateObject("camera").AddComponent<Camera>();
    cam.GetTransform().SetPosition({0, 0, -10});
    // Ten units over 100 pixels make 10 pixels a unit. Particles born within 3 units of the centre
    // fit wholly in view, so all eight are drawn.
    cam.SetOrthographicSize(5);
    cam.SetPixelSize(100, 100);

    ParticleSystem& ps = Make();
    ps.SetSimulationSpace(ParticleSimulationSpace::World);
    ps.SetRadius(3);
    ps.SetStartSize(1);
    ps.AddSprite(SpriteLibrary::Get("dot.png"));
    ps.SetLayer(5);
    ps.Emit(8);
    DrawList list;
    EXPECT_EQ(WorldSpritePass::Current().Emit(cam, textures, list), 8);
    // Each quad is the particle's size across, the picture's shape, centred on it; further up
    // the map is drawn first.
    const auto& v = list.Vertices();
    // Each quad has four vertices in a row: the second is to the right of the first and the fourth
    // below it. Size 1 is 10 pixels across, and the 1 to 2 picture makes it 20 high.
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 10, 1e-3f);
    EXPECT_NEAR(v[3].position.y - v[0].position.y, 20, 1e-3f);
    // Draw-list y grows downwards, so drawing the upper particles first means y never decreases
    // from quad to quad. Equal quad heights make comparing first corners enough.
    for (size_t q = 1; q < 8; ++q) EXPECT_GE(v[q * 4].position.y, v[(q - 1) * 4].position.y - 1e-3f);
    // Clears only bit 5, the particles' layer, and leaves the other layers visible to the camera.
    cam.SetCullingMask(~(1u << 5));
    list.Clear();
    EXPECT_EQ(WorldSpritePass::Current().Emit(cam, textures, list), 0);
}
