/*
 * Simulates particles on the CPU and turns them into sorted, textured quads for the world sprite
 * pass, with which the component registers while enabled. Each frame's step first ages and moves
 * the living particles, then emits new ones from bursts and a steady rate along a repeating or
 * single cycle. Playing and finished are separate states: a finished system emits nothing more,
 * but its remaining particles live on. Particle and quad storage is reserved up to the particle
 * limit.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/ParticleForceField.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"

namespace Engine::Render {

namespace {

// A range with equal ends takes no number from the random source, and reversed ends are put in
// order first.
float Draw(Core::IRandom& random, ParticleRange r) {
    return r.min == r.max ? r.min : random.Range(std::min(r.min, r.max), std::max(r.min, r.max));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Core::Color Lerp(Core::Color a, Core::Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Core::Color Multiply(Core::Color a, Core::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void ParticleForceField::Apply(Core::Vec3 fieldPosition, Core::Vec3 position, Core::Vec3& velocity, float dt) const {
    const Core::Vec3 toward = fieldPosition - position;
    const float distance = toward.Length();
    if (range > 0 && distance > range) return;
    // Dividing by distance makes the pull equally strong at any distance: 5 units away with
    // strength 10 and dt 0.1, the factor is 0.2 and the speed gained is 1. On the point itself
    // there is no direction to pull in.
    if (distance > 1e-6f) velocity += toward * (strength * dt / distance);
    // The clamp makes a long step stop the particle instead of reversing it: drag 20 with dt 0.1
    // would otherwise give a factor of -1.
    if (drag > 0) velocity = velocity * std::max(0.0f, 1 - drag * dt);
}

void ParticleSystem::SetMaxParticles(int count) {
    maxParticles = std::max(count, 0);
    // Lowering the limit drops particles from the end of the list. Reserving here keeps later
    // emission and quad building from reallocating.
    if (particles.size() > static_cast<size_t>(maxParticles)) particles.resize(static_cast<size_t>(maxParticles));
    particles.reserve(static_cast<size_t>(maxParticles));
    quads.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::RemoveSprite(int index) {
    if (index >= 0 && index < SpriteCount()) sprites.erase(sprites.begin() + index);
}

void ParticleSystem::AddInfluence(ParticleForceField* field) {
    if (field) externalForces.push_back(field);
}

void ParticleSystem::RemoveInfluence(ParticleForceField* field) {
    std::erase(externalForces, field);
}

void ParticleSystem::OnCreated() {
    // Reserves storage for the limit the component holds when it is created.
    SetMaxParticles(maxParticles);
}

void ParticleSystem::OnEnabled() {
    GetScene().App().Global<WorldSpritePass>().Add(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    GetScene().App().Global<WorldSpritePass>().Remove(this);
    // Stopping only ends emission, so playing is cleared separately to keep OnFrame from
    // simulating.
    Stop(true);
    playing = false;
}

void ParticleSystem::OnFrame() {
    if (playing || !particles.empty()) Simulate(GetScene().App().GetTime().deltaTime);
}

void ParticleSystem::Play() {
    particles.clear();
    time = 0;
    emitCarry = 0;
    playing = true;
    finished = false;
}

void ParticleSystem::Stop(bool clear) {
    // Without clear, the living particles keep moving and fading until their lifetime ends.
    finished = true;
    if (clear) particles.clear();
}

Core::Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    // Local positions are offsets from the object with its rotation and scale already applied at
    // emission, so only its position is added. Turning the object later does not turn particles
    // already emitted.
    return simulationSpace == ParticleSimulationSpace::Local ? GetTransform().Position() + p.position : p.position;
}

Sprite* ParticleSystem::SpriteOf(const Particle& p) const {
    if (sprites.empty()) return nullptr;
    // A particle keeps its sprite index from birth, so the clamp keeps it valid when sprites have
    // been removed since.
    return sprites[static_cast<size_t>(std::clamp(p.sprite, 0, SpriteCount() - 1))];
}

void ParticleSystem::EmitOne() {
    if (particles.size() >= static_cast<size_t>(maxParticles)) return;
    Core::IRandom& random = GetScene().App().Random();
    const Core::Matrix4x4& m = GetTransform().LocalToWorld();
    Core::Vec3 direction;
    float distance;
    if (shape == ParticleShape::Circle) {
        const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        direction = {std::cos(angle), std::sin(angle), 0};
        // The square root spreads particles evenly over the disc: a value of 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area.
        distance = radius * std::sqrt(random.Value());
    } else {
        // A uniform height combined with a uniform angle gives directions spread evenly over the
        // sphere; ring is the circle's radius at that height.
        const float z = random.Range(-1.0f, 1.0f);
        const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {ring * std::cos(angle), ring * std::sin(angle), z};
        // The cube root does for volume what the square root does for area: 0.125 gives half the
        // radius.
        distance = radius * std::cbrt(random.Value());
    }
    const Core::Vec3 scaled{direction.x * shapeScale.x, direction.y * shapeScale.y, direction.z * shapeScale.z};
    const Core::Vec3 offset = m.MultiplyVector(scaled * distance);
    // The object's scale sizes its particles too, so an effect kept at a constant size on
    // screen (scaled with the zoom) keeps its particles in proportion.
    const float objectScale = m.MultiplyVector({1, 0, 0}).Length();

    Particle p;
    p.position = simulationSpace == ParticleSimulationSpace::Local ? offset : m.MultiplyPoint({0, 0, 0}) + offset;
    p.velocity = m.MultiplyVector(direction) * Draw(random, startSpeed);
    // The lower bound keeps the age / lifetime division in Simulate from dividing by zero.
    p.lifetime = std::max(Draw(random, startLifetime), 1e-4f);
    p.startSize = p.size = Draw(random, startSize) * objectScale;
    const float t = random.Value();
    p.startColor = p.color =
        startColor.min == startColor.max ? startColor.min : Lerp(startColor.min, startColor.max, t);
    p.sprite = sprites.size() > 1 ? random.Range(0, SpriteCount()) : 0;
    if (colorOverLifetime.enabled) p.color = Multiply(p.startColor, colorOverLifetime.start);
    if (sizeOverLifetime.enabled) p.size = p.startSize * sizeOverLifetime.start;
    particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // The living particles move first, so those emitted in this step start where they are born.
    const Core::Vec3 origin = GetTransform().Position();
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but the order changes. The
            // index stays put because the moved particle has not been stepped yet.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        if (!externalForces.empty()) {
            const Core::Vec3 world =
                simulationSpace == ParticleSimulationSpace::Local ? origin + p.position : p.position;
            for (const ParticleForceField* field : externalForces)
                if (field && field->IsActiveAndEnabled())
                    field->Apply(field->GetTransform().Position(), world, p.velocity, dt);
        }
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        if (colorOverLifetime.enabled)
            p.color = Multiply(p.startColor, Lerp(colorOverLifetime.start, colorOverLifetime.end, t));
        if (sizeOverLifetime.enabled) p.size = p.startSize * Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
        ++i;
    }

    // Everything above also runs for a finished system, which is how its last particles die out.
    if (!playing || finished || dt <= 0) return;
    const float cycle = std::max(duration, 1e-3f);
    float remaining = dt;
    while (remaining > 0 && !finished) {
        // A step is split where the cycle ends: with duration 1, time 0.9 and dt 0.3, it runs 0.1
        // to the end and, when looping, 0.2 from the start.
        const float step = std::min(remaining, cycle - time);
        const float from = time, to = time + step;
        for (const ParticleBurst& b : bursts)
            if (b.time >= from && (b.time < to || (to >= cycle && b.time <= cycle))) {
                const int lo = std::min(b.minCount, b.maxCount), hi = std::max(b.minCount, b.maxCount);
                Emit(lo == hi ? lo : GetScene().App().Random().Range(lo, hi + 1));
            }
        // The fraction of a particle still owed carries over: rate 10 over 0.16 s gives 1.6, so
        // one is emitted and 0.6 waits for the next step. Slow rates thus work at any frame rate.
        emitCarry += rateOverTime * step;
        const int owed = static_cast<int>(emitCarry);
        emitCarry -= static_cast<float>(owed);
        Emit(owed);
        time = to;
        remaining -= step;
        if (time >= cycle) {
            if (looping)
                time = 0;
            else
                finished = true;
        }
    }
}

// The returned span points into a member buffer that the next call refills, so it must be used
// before then.
std::span<const WorldQuad> ParticleSystem::Quads(TextureCache& textures, Core::Vec3 sortAxis) {
    quads.clear();
    for (const Particle& p : particles) {
        const AtlasPicture& picture = textures.Picture(SpriteOf(p));
        if (picture.texture == NoTexture || picture.width <= 0 || picture.height <= 0) continue;
        const Core::Vec3 at = WorldPosition(p);
        const float w = p.size * 0.5f;
        // Size is the full width and the height follows the picture: size 2 with a 100 x 50
        // picture gives half extents of 1 and 0.5.
        const float h = w * static_cast<float>(picture.height) / static_cast<float>(picture.width);
        WorldQuad q;
        q.texture = picture.texture;
        q.uv0 = picture.uv0;
        q.uv1 = picture.uv1;
        q.corners[0] = {at.x - w, at.y + h};
        q.corners[1] = {at.x + w, at.y + h};
        q.corners[2] = {at.x + w, at.y - h};
        q.corners[3] = {at.x - w, at.y - h};
        q.min = {at.x - w, at.y - h};
        q.max = {at.x + w, at.y + h};
        q.color = p.color;
        q.depth = Core::Vec3::Dot(at, sortAxis) + depthOffset;
        q.back = at.y;
        quads.push_back(q);
    }
    std::sort(quads.begin(), quads.end(), [](const WorldQuad& a, const WorldQuad& b) {
        // Larger depth comes first and, at equal depth, the higher y.
        return a.depth != b.depth ? a.depth > b.depth : a.back > b.back;
    });
    return quads;
}

}  // namespace Engine::Render
