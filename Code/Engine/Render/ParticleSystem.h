#pragma once
// Particles: small pictures emitted from a shape, moved by their speed, gravity and force fields,
// coloured and sized over their lifetime, and drawn by the world pass among the sprites (by its
// sorting layer and order, each particle at its own depth along the pass's sort axis).
//
// Timing: a system that plays runs `duration` seconds of game time (again and again when
// `looping`), emitting `rateOverTime` particles a second and each burst once a cycle when the
// cycle's time reaches the burst's time (a count drawn in [minCount, maxCount]). Stop ends the
// emission and lets the particles live out; Clear removes them. It is alive while it emits or
// any particle lives. With `playOnEnable` it plays from the start whenever it is enabled (a
// pooled effect plays when its object is shown); disabling it clears it.
//
// Storage: at most `maxParticles` live at once, kept in a buffer reserved when the system is
// created (or its capacity changes), so a warm system allocates nothing while it plays.
// Every draw comes from the application's random source, so a seeded run repeats itself.
//
// Shape: a random point in a circle (in the x-y plane) or a sphere of `radius`, stretched by
// `scale`; a particle starts moving outward from the centre (any direction from the centre
// itself). In world simulation the particles stay where they were emitted when the system moves;
// in local simulation they move with its position.
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/WorldQuadSource.h"

namespace Engine::Render {

class ParticleForceField;

// A number drawn between two ends (equal ends: a constant). In files a number or [min, max].
struct ParticleRange {
    float min = 0, max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
};

// A colour drawn between two ends, component by component (in files a colour or [from, to]).
struct ParticleColorRange {
    Core::Color min = Core::Color::White(), max = Core::Color::White();
};

struct ParticleBurst {
    float time = 0;
    int minCount = 10;
    int maxCount = 10;

    template <class V>
    void Fields(V& v) {
        v("time", time)("minCount", minCount)("maxCount", maxCount);
    }
};

enum class ParticleShape { Circle, Sphere };
enum class ParticleSimulationSpace { Local, World };

// A factor over a particle's life: from `start` at birth to `end` at death, linearly.
template <class T>
struct OverLifetime {
    bool enabled = false;
    T start{}, end{};

    template <class V>
    void Fields(V& v) {
        v("enabled", enabled)("start", start)("end", end);
    }
};

class ParticleSystem : public Core::Component, public WorldQuadSource {
public:
    struct Particle {
        Core::Vec3 position;  // world, or relative to the system's position in local simulation
        Core::Vec3 velocity;
        float startSize = 1;
        float size = 1;  // world units across, after the size over lifetime
        Core::Color startColor;
        Core::Color color;  // after the colour over lifetime
        float age = 0;
        float lifetime = 1;
        int sprite = 0;  // index into the sprites (cut to the last one if sprites were removed)
    };

    template <class V>
    void Fields(V& v) {
        v("duration", duration)("looping", looping)("playOnEnable", playOnEnable)("startLifetime", startLifetime)(
            "startSpeed", startSpeed)("startSize", startSize)("startColor", startColor)("maxParticles", maxParticles)(
            "simulationSpace", simulationSpace)("gravity", gravity)("rateOverTime", rateOverTime)("bursts", bursts)(
            "shape", shape)("radius", radius)("shapeScale", shapeScale)("colorOverLifetime", colorOverLifetime)(
            "sizeOverLifetime", sizeOverLifetime)("sprites", sprites)("externalForces", externalForces)(
            "sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("depthOffset", depthOffset)("layer", layer);
    }

    // Main
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    bool Looping() const { return looping; }
    void SetLooping(bool on) { looping = on; }
    bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool on) { playOnEnable = on; }
    ParticleRange StartLifetime() const { return startLifetime; }
    void SetStartLifetime(ParticleRange r) { startLifetime = r; }
    ParticleRange StartSpeed() const { return startSpeed; }
    void SetStartSpeed(ParticleRange r) { startSpeed = r; }
    ParticleRange StartSize() const { return startSize; }
    void SetStartSize(ParticleRange r) { startSize = r; }
    ParticleColorRange StartColor() const { return startColor; }
    void SetStartColor(ParticleColorRange c) { startColor = c; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int count);
    ParticleSimulationSpace SimulationSpace() const { return simulationSpace; }
    void SetSimulationSpace(ParticleSimulationSpace s) { simulationSpace = s; }
    Core::Vec3 Gravity() const { return gravity; }
    void SetGravity(Core::Vec3 g) { gravity = g; }

    // Emission
    float RateOverTime() const { return rateOverTime; }
    void SetRateOverTime(float perSecond) { rateOverTime = perSecond; }
    int BurstCount() const { return static_cast<int>(bursts.size()); }
    const ParticleBurst& GetBurst(int index) const { return bursts.at(static_cast<size_t>(index)); }
    void SetBurst(int index, const ParticleBurst& burst) { bursts.at(static_cast<size_t>(index)) = burst; }
    void SetBursts(std::vector<ParticleBurst> b) { bursts = std::move(b); }

    // Shape
    ParticleShape Shape() const { return shape; }
    void SetShape(ParticleShape s) { shape = s; }
    float Radius() const { return radius; }
    void SetRadius(float r) { radius = r; }
    Core::Vec3 ShapeScale() const { return shapeScale; }
    void SetShapeScale(Core::Vec3 s) { shapeScale = s; }

    // Over lifetime (factors on the start colour and size)
    OverLifetime<Core::Color>& ColorOverLifetime() { return colorOverLifetime; }
    OverLifetime<float>& SizeOverLifetime() { return sizeOverLifetime; }

    // Texture sheet: a new particle shows one of these, drawn at random.
    int SpriteCount() const { return static_cast<int>(sprites.size()); }
    Sprite* GetSprite(int index) const { return sprites.at(static_cast<size_t>(index)); }
    void AddSprite(Sprite* sprite) { sprites.push_back(sprite); }
    void RemoveSprite(int index);

    // External forces
    int InfluenceCount() const { return static_cast<int>(externalForces.size()); }
    ParticleForceField* GetInfluence(int index) const { return externalForces.at(static_cast<size_t>(index)); }
    void AddInfluence(ParticleForceField* field);
    void RemoveInfluence(ParticleForceField* field);
    void RemoveAllInfluences() { externalForces.clear(); }

    // Drawing
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(int l) { sortingLayer = l; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int o) { sortingOrder = o; }
    float DepthOffset() const { return depthOffset; }
    void SetDepthOffset(float d) { depthOffset = d; }
    // The camera layer (Camera::cullingMask picks which cameras draw it).
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }

    // Control
    void Play();
    // Stops emitting; with clear also removes every particle.
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && !finished; }
    bool IsAlive() const { return IsEmitting() || !particles.empty(); }
    // Advances the system by dt seconds (the per-frame step does it with the frame's game time;
    // tests may call it directly).
    void Simulate(float dt);
    // Emits count particles now, as a burst would.
    void Emit(int count);

    // What tests and benches read: the live particles and where they are in the world.
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    std::span<const Particle> Particles() const { return particles; }
    Core::Vec3 WorldPosition(const Particle& p) const;
    Sprite* SpriteOf(const Particle& p) const;
    // Seconds into the current cycle.
    float Time() const { return time; }

    // WorldQuadSource
    int QuadSortingLayer() const override { return sortingLayer; }
    int QuadSortingOrder() const override { return sortingOrder; }
    int QuadLayer() const override { return layer; }
    std::span<const WorldQuad> Quads(TextureCache& textures, Core::Vec3 sortAxis) override;
    bool QuadPixelsFixed() const override { return false; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    void EmitOne();

    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    ParticleRange startLifetime{5};
    ParticleRange startSpeed{5};
    ParticleRange startSize{1};
    ParticleColorRange startColor;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    Core::Vec3 gravity{};
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Circle;
    float radius = 1;
    Core::Vec3 shapeScale{1, 1, 1};
    OverLifetime<Core::Color> colorOverLifetime{false, Core::Color::White(), Core::Color::White()};
    OverLifetime<float> sizeOverLifetime{false, 1, 1};
    std::vector<Sprite*> sprites;
    std::vector<ParticleForceField*> externalForces;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depthOffset = 0;
    int layer = 0;

    std::vector<Particle> particles;
    std::vector<WorldQuad> quads;
    float time = 0;
    float emitCarry = 0;  // the fraction of a particle the rate has owed since the last one
    bool playing = false;
    bool finished = false;
};

}  // namespace Engine::Render

ACADEMY_ENUM_NAMES(Engine::Render::ParticleShape, {Engine::Render::ParticleShape::Circle, "Circle"},
                   {Engine::Render::ParticleShape::Sphere, "Sphere"});
ACADEMY_ENUM_NAMES(Engine::Render::ParticleSimulationSpace, {Engine::Render::ParticleSimulationSpace::Local, "Local"},
                   {Engine::Render::ParticleSimulationSpace::World, "World"});

template <>
struct Engine::Assets::Codec<Engine::Render::ParticleRange> {
    static void Read(const Json& j, Engine::Render::ParticleRange& out, ReadContext& ctx, const std::string& f) {
        if (j.is_number()) {
            out = Engine::Render::ParticleRange(j.get<float>());
            return;
        }
        float v[2] = {0, 0};
        Detail::ReadFloats(j, v, 2, 2, "xy", ctx, f);
        out = {v[0], v[1]};
    }
};

template <>
struct Engine::Assets::Codec<Engine::Render::ParticleColorRange> {
    static void Read(const Json& j, Engine::Render::ParticleColorRange& out, ReadContext& ctx, const std::string& f) {
        if (j.is_array() && j.size() == 2 && !j[0].is_number()) {
            Codec<Core::Color>::Read(j[0], out.min, ctx, f + "[0]");
            Codec<Core::Color>::Read(j[1], out.max, ctx, f + "[1]");
            return;
        }
        Codec<Core::Color>::Read(j, out.min, ctx, f);
        out.max = out.min;
    }
};
