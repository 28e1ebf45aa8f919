#include "Engine/Render/WorldSpritePass.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"

namespace Engine::Render {

WorldSpritePass& WorldSpritePass::Current() {
    return Core::Application::Current().Global<WorldSpritePass>();
}

void WorldSpritePass::Add(SpriteRenderer* r) {
    if (r->registered != static_cast<size_t>(-1)) return;
    r->registered = renderers.size();
    r->serial = ++nextSerial;
    renderers.push_back(r);
}

void WorldSpritePass::Remove(SpriteRenderer* r) {
    const size_t i = r->registered;
    if (i == static_cast<size_t>(-1) || i >= renderers.size() || renderers[i] != r) return;
    renderers[i] = renderers.back();
    renderers[i]->registered = i;
    renderers.pop_back();
    r->registered = static_cast<size_t>(-1);
}

int WorldSpritePass::Emit(const Camera& camera, TextureCache& textures, DrawList& list) {
    entries.clear();
    matrices.resize(renderers.size());
    // Sprites usually sit next to their siblings: their parent's matrix is worked out once.
    const Core::Transform* lastParent = nullptr;
    Core::Matrix4x4 parentMatrix;
    for (uint32_t i = 0; i < renderers.size(); ++i) {
        SpriteRenderer* r = renderers[i];
        r->visible = false;
        if (!r->sprite) continue;
        const Core::Transform& t = r->GetTransform();
        const Core::Transform* parent = t.Parent();
        if (!parent) {
            matrices[i] = t.LocalMatrix();
        } else {
            if (parent != lastParent) {
                parentMatrix = parent->LocalToWorld();
                lastParent = parent;
            }
            matrices[i] = parentMatrix * t.LocalMatrix();
        }
        const Core::Vec3 p = matrices[i].GetTranslation();
        entries.push_back({r->sortingLayer, r->sortingOrder, Core::Vec3::Dot(p, sortAxis), r->serial, i});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.serial < b.serial;
    });

    const float width = static_cast<float>(camera.PixelWidth());
    const float height = static_cast<float>(camera.PixelHeight());
    // The camera's world-to-draw-list map, worked out once: the same as Camera::WorldToDrawPoint.
    const Core::Vec3 eye = camera.Position();
    const float ppu = camera.PixelsPerUnit();
    const auto toDraw = [&](Core::Vec3 w) {
        return Core::Vec2{(w.x - eye.x) * ppu + width * 0.5f, height * 0.5f - (w.y - eye.y) * ppu};
    };
    int drawn = 0;
    for (const Entry& e : entries) {
        SpriteRenderer& r = *renderers[e.index];
        const TextureInfo info = textures.Get(r.sprite);
        if (info.id == NoTexture) continue;
        const float w = static_cast<float>(info.width) / r.pixelsPerUnit;
        const float h = static_cast<float>(info.height) / r.pixelsPerUnit;
        r.size = {w, h};
        const float x0 = -r.pivot.x * w, y0 = -r.pivot.y * h;
        const Core::Matrix4x4& m = matrices[e.index];
        const Core::Vec2 tl = toDraw(m.MultiplyPoint({x0, y0 + h, 0}));
        const Core::Vec2 tr = toDraw(m.MultiplyPoint({x0 + w, y0 + h, 0}));
        const Core::Vec2 br = toDraw(m.MultiplyPoint({x0 + w, y0, 0}));
        const Core::Vec2 bl = toDraw(m.MultiplyPoint({x0, y0, 0}));
        const float minX = std::min({tl.x, tr.x, br.x, bl.x}), maxX = std::max({tl.x, tr.x, br.x, bl.x});
        const float minY = std::min({tl.y, tr.y, br.y, bl.y}), maxY = std::max({tl.y, tr.y, br.y, bl.y});
        if (maxX < 0 || minX > width || maxY < 0 || minY > height) continue;
        const Core::Vec2 uv0{r.flipX ? 1.0f : 0.0f, r.flipY ? 1.0f : 0.0f};
        const Core::Vec2 uv1{r.flipX ? 0.0f : 1.0f, r.flipY ? 0.0f : 1.0f};
        list.SetState(info.id, {});
        list.AddQuad(tl, tr, br, bl, r.color, uv0, uv1);
        r.visible = true;
        ++drawn;
    }
    return drawn;
}

}  // namespace Engine::Render
