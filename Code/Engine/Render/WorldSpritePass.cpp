/*
 * Keeps flat lists of sprites and quad sources and, for one camera at a time, turns them into
 * quads in a draw list, back to front. Emit works out the sprites' matrices and corners, cuts them
 * to their masks, culls them and sorts the survivors as one run, then appends each source's
 * visible quads as a further run. MergeRuns joins the runs, after which the leading tile quads may
 * be replaced by one cached picture and the rest are written out one by one. Entries refer to
 * renderers, matrices and source quads by index, so nothing may be added or removed while Emit
 * runs.
 */
#include "Engine/Render/WorldSpritePass.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldQuadSource.h"

namespace Engine::Render {

namespace {

// The slot value of an item that is in no list. A WorldQuadSource starts its passIndex with the
// same value, so a fresh source can be added.
constexpr size_t Unregistered = static_cast<size_t>(-1);

// Each member of a list keeps its place in the list, so removing it is a swap with the last.
template <class T, class SlotOf>
bool AddTo(std::vector<T*>& list, T* item, SlotOf slotOf) {
    // A second add of the same item is refused, and the false result keeps the callers from giving
    // it a new serial, so its place among equals stays.
    if (slotOf(*item) != Unregistered) return false;
    slotOf(*item) = list.size();
    list.push_back(item);
    return true;
}

template <class T, class SlotOf>
void RemoveFrom(std::vector<T*>& list, T* item, SlotOf slotOf) {
    const size_t i = slotOf(*item);
    // The slot is checked against the list itself, so removing an item that was never added, or
    // was removed already, does nothing.
    if (i == Unregistered || i >= list.size() || list[i] != item) return;
    // With A, B, C in the list, removing A leaves C, B and C's slot becomes 0. When the item is
    // itself the last, the next line writes to the item's own slot, so Unregistered has to be
    // stored after it.
    list[i] = list.back();
    slotOf(*list[i]) = i;
    list.pop_back();
    slotOf(*item) = Unregistered;
}

}  // namespace

WorldSpritePass& WorldSpritePass::Current() {
    return Core::Application::Current().Global<WorldSpritePass>();
}

void WorldSpritePass::Add(SpriteRenderer* r) {
    // RemoveFrom shuffles the list, so a position in it says nothing about age. The serial does,
    // and a sprite removed and added again gets a new, larger one.
    if (AddTo(renderers, r, [](SpriteRenderer& x) -> size_t& { return x.registered; })) r->serial = ++nextSerial;
}

void WorldSpritePass::Remove(SpriteRenderer* r) {
    RemoveFrom(renderers, r, [](SpriteRenderer& x) -> size_t& { return x.registered; });
}

void WorldSpritePass::Add(WorldQuadSource* s) {
    // Sources take their serials from the same counter as sprites, so a tie between the two kinds
    // is still decided.
    if (AddTo(sources, s, [](WorldQuadSource& x) -> size_t& { return x.passIndex; })) s->passSerial = ++nextSerial;
}

void WorldSpritePass::Remove(WorldQuadSource* s) {
    RemoveFrom(sources, s, [](WorldQuadSource& x) -> size_t& { return x.passIndex; });
}

// Cuts a sprite's corners to the mask's unit square, in the mask's frame; false when nothing is
// left. The picture is taken as unrotated against the mask: its top edge runs along the mask's x.
bool WorldSpritePass::ClipToMask(const Core::Transform& mask, SpriteCorners& sc) {
    const Core::Matrix4x4 toMask = mask.WorldToLocal();
    const Core::Vec3 tl = toMask.MultiplyPoint({sc.corners[0].x, sc.corners[0].y, 0});
    const Core::Vec3 tr = toMask.MultiplyPoint({sc.corners[1].x, sc.corners[1].y, 0});
    const Core::Vec3 bl = toMask.MultiplyPoint({sc.corners[3].x, sc.corners[3].y, 0});
    // The fractions f in [0, 1] whose point from..to lies inside -0.5..0.5.
    const auto shown = [](float from, float to, float& f0, float& f1) {
        // An edge that does not move along this axis would divide by nearly zero below; it is
        // shown whole or not at all, depending on where it starts.
        if (std::fabs(to - from) < 1e-9f) {
            f0 = 0;
            f1 = from >= -0.5f && from <= 0.5f ? 1.0f : 0.0f;
            return f1 > f0;
        }
        // Going from -1 to 1 gives a = 0.25 and b = 0.75, the middle half. Going from 1 to -1
        // gives 0.75 and 0.25, which is why the two may need swapping.
        float a = (-0.5f - from) / (to - from), b = (0.5f - from) / (to - from);
        if (a > b) std::swap(a, b);
        f0 = std::max(a, 0.0f);
        f1 = std::min(b, 1.0f);
        // A picture that merely touches the mask's edge has f1 equal to f0 and counts as hidden.
        return f1 > f0;
    };
    float x0, x1, y0, y1;
    if (!shown(tl.x, tr.x, x0, x1) || !shown(tl.y, bl.y, y0, y1)) return false;
    // Taken before the corners are overwritten, because all four new corners are measured from the
    // uncut picture.
    const Core::Vec2 o = sc.corners[0], across = sc.corners[1] - sc.corners[0], down = sc.corners[3] - sc.corners[0];
    const auto at = [&](float fx, float fy) { return o + across * fx + down * fy; };
    sc.corners[0] = at(x0, y0);
    sc.corners[1] = at(x1, y0);
    sc.corners[2] = at(x1, y1);
    sc.corners[3] = at(x0, y1);
    // Emit cuts the texture rectangle by the same fractions, so the visible part keeps its scale
    // instead of being squeezed into the smaller quad.
    sc.shown0 = {x0, y0};
    sc.shown1 = {x1, y1};
    return true;
}

// Strict order for both std::sort and std::merge. Comparing the group before the inner fields
// keeps the members of one group together when two groups tie on layer, order and depth; at such a
// tie ungrouped sprites (group 0) precede groups with a larger serial. The final index keeps one
// source's tied quads in the order they were handed over.
bool WorldSpritePass::DrawnBefore(const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.back != b.back) return a.back > b.back;
    if (a.group != b.group) return a.group < b.group;
    if (a.innerOrder != b.innerOrder) return a.innerOrder < b.innerOrder;
    if (a.innerDepth != b.innerDepth) return a.innerDepth > b.innerDepth;
    if (a.serial != b.serial) return a.serial < b.serial;
    return a.index < b.index;
}

void WorldSpritePass::MergeRuns() {
    // Each source hands its quads over already in order, so a pass merges a handful of sorted
    // runs instead of sorting thousands of tiles every frame.
    scratch.resize(entries.size());
    // Neighbouring runs are merged in pairs until one is left. Run ends 3, 5, 9 become 5, 9 after
    // the first round and 9 after the second. With no run or a single one there is nothing to do.
    while (runEnds.size() > 1) {
        size_t begin = 0, out = 0;
        for (size_t r = 0; r < runEnds.size(); r += 2) {
            const size_t mid = runEnds[r];
            // An odd run at the end is merged with an empty range, which copies it to scratch;
            // without the copy it would be lost in the swap below.
            const size_t end = r + 1 < runEnds.size() ? runEnds[r + 1] : mid;
            std::merge(entries.begin() + static_cast<std::ptrdiff_t>(begin),
                       entries.begin() + static_cast<std::ptrdiff_t>(mid),
                       entries.begin() + static_cast<std::ptrdiff_t>(mid),
                       entries.begin() + static_cast<std::ptrdiff_t>(end),
                       scratch.begin() + static_cast<std::ptrdiff_t>(begin), DrawnBefore);
            // Writing in place is fine because out never passes r, and both ends of the pair have
            // been read already.
            runEnds[out++] = end;
            begin = end;
        }
        runEnds.resize(out);
        entries.swap(scratch);
    }
}

namespace {

// Depth, back and the bounding box are left out: they affect order and culling, not what a quad
// looks like, and the caller compares quads in draw order.
bool SamePixels(const WorldQuad& a, const WorldQuad& b) {
    if (a.texture != b.texture || !(a.color == b.color) || a.uv0.x != b.uv0.x || a.uv0.y != b.uv0.y ||
        a.uv1.x != b.uv1.x || a.uv1.y != b.uv1.y)
        return false;
    for (int i = 0; i < 4; ++i)
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) return false;
    return true;
}

}  // namespace

// Returning 0 leaves list untouched, so Emit then draws the same quads one by one.
size_t WorldSpritePass::EmitCachedLayer(const Camera& camera, TextureCache& textures, DrawList& list) {
    size_t count = 0;
    // Stops at the first sprite or the first source that redraws its textures. Quads behind that
    // point must stay out, or they would be drawn beneath something they belong above.
    while (count < entries.size() && entries[count].source != SpriteEntry &&
           sources[entries[count].source]->QuadPixelsFixed())
        ++count;
    if (count == 0) return 0;
    const int width = camera.PixelWidth(), height = camera.PixelHeight();
    const TextureId target = textures.LayerTarget(width, height);
    if (target == NoTexture) return 0;
    const Core::Vec3 eye = camera.Position();
    const float ppu = camera.PixelsPerUnit();
    const Core::Color background = camera.BackgroundColor();
    // The eye's z is not compared because it has no part in the mapping below.
    bool same = layer.target == target && layer.camera == &camera && layer.textures == &textures &&
                layer.eye.x == eye.x && layer.eye.y == eye.y && layer.pixelsPerUnit == ppu &&
                layer.width == width && layer.height == height && layer.background == background &&
                layer.quads.size() == count;
    for (size_t i = 0; same && i < count; ++i)
        same = SamePixels(layer.quads[i], sourceQuads[entries[i].source][entries[i].index]);
    if (!same) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        layerList.Clear();
        // From here layer.quads describes the new picture while the target may still hold the old
        // one, so a failure below has to invalidate the layer.
        layer.quads.clear();
        for (size_t i = 0; i < count; ++i) {
            const WorldQuad& q = sourceQuads[entries[i].source][entries[i].index];
            layer.quads.push_back(q);
            Core::Vec2 c[4];
            // Pixels from the target's top-left, y downwards: with width 800, 100 pixels per unit
            // and the eye at x = 2, a corner at x = 3 lands on (3 - 2) * 100 + 400 = 500.
            for (int k = 0; k < 4; ++k)
                c[k] = {(q.corners[k].x - eye.x) * ppu + w * 0.5f, h * 0.5f - (q.corners[k].y - eye.y) * ppu};
            layerList.SetState(q.texture, {});
            layerList.AddQuad(c[0], c[1], c[2], c[3], q.color, q.uv0, q.uv1);
        }
        IRenderBackend& backend = textures.Backend();
        if (!backend.SetRenderTarget(target)) {
            // No usable target equals NoTexture, so the next call cannot mistake the recorded
            // quads for a finished picture and tries again.
            layer.target = NoTexture;
            return 0;
        }
        backend.Clear(background);
        backend.Draw(layerList);
        // Later drawing has to reach the screen again, not the layer.
        backend.SetRenderTarget(NoTexture);
        layer.target = target;
        layer.camera = &camera;
        layer.textures = &textures;
        layer.eye = eye;
        layer.pixelsPerUnit = ppu;
        layer.width = width;
        layer.height = height;
        layer.background = background;
        ++layer.renders;
    }
    list.SetState(target, {});
    list.AddRect(0, 0, static_cast<float>(width), static_cast<float>(height), Core::Color::White());
    // The number of quads covered, not of quads added to list: Emit skips this many entries and
    // counts them as drawn.
    return count;
}

int WorldSpritePass::Emit(const Camera& camera, TextureCache& textures, DrawList& list) {
    entries.clear();
    runEnds.clear();
    matrices.resize(renderers.size());
    spriteCorners.resize(renderers.size());
    Core::Vec2 viewMin, viewMax;
    camera.VisibleWorldRect(viewMin, viewMax);
    // Sprites usually sit next to their siblings: their parent's matrix is worked out once.
    const Core::Transform* lastParent = nullptr;
    Core::Matrix4x4 parentMatrix;
    constexpr float spriteBack = -std::numeric_limits<float>::infinity();
    // Culled first, so only what the camera sees is sorted.
    for (uint32_t i = 0; i < renderers.size(); ++i) {
        SpriteRenderer* r = renderers[i];
        // Cleared for all sprites first and set again only where one is really drawn, so culled
        // and hidden ones read false.
        r->visible = false;
        if (!r->sprite || !camera.Draws(r->layer)) continue;
        // Asked for every sprite, not only those in view: a picture is rasterised and uploaded
        // before the frame that first draws it is handed to the backend.
        const AtlasPicture& info = textures.Picture(r->sprite);
        if (info.texture == NoTexture) continue;
        // The segments' picture is asked for early for the same reason.
        if (r->segments.sprite) textures.Picture(r->segments.sprite);
        // Pixels to world units before the transform: 64 pixels at 32 per unit make 2 units. The
        // size is kept in the renderer for the drawing loop below.
        const float w = static_cast<float>(info.width) / r->pixelsPerUnit;
        const float h = static_cast<float>(info.height) / r->pixelsPerUnit;
        r->size = {w, h};
        const Core::Transform& t = r->GetTransform();
        const Core::Transform* parent = t.Parent();
        Core::Matrix4x4& m = matrices[i];
        if (!parent) {
            m = t.LocalMatrix();
        } else {
            // Only the previous parent is remembered, so siblings separated by another parent's
            // child cost a second computation but get the same matrix.
            if (parent != lastParent) {
                parentMatrix = parent->LocalToWorld();
                lastParent = parent;
            }
            m = parentMatrix * t.LocalMatrix();
        }
        // The pivot sits at the local origin: with pivot (0.5, 0) and a width of 2, x runs from -1
        // to 1 and y starts at 0.
        const float x0 = -r->pivot.x * w, y0 = -r->pivot.y * h;
        Core::Vec2* c = spriteCorners[i].corners;
        c[0] = m.MultiplyPoint({x0, y0 + h, 0}).XY();
        c[1] = m.MultiplyPoint({x0 + w, y0 + h, 0}).XY();
        c[2] = m.MultiplyPoint({x0 + w, y0, 0}).XY();
        c[3] = m.MultiplyPoint({x0, y0, 0}).XY();
        // The corner list is reused between passes, so fractions left by an earlier mask must be
        // reset.
        spriteCorners[i].shown0 = {0, 0};
        spriteCorners[i].shown1 = {1, 1};
        // Cutting comes before culling, so the box below covers just the part the mask leaves.
        if (r->mask && !ClipToMask(*r->mask, spriteCorners[i])) continue;
        const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        if (maxX < viewMin.x || minX > viewMax.x || maxY < viewMin.y || minY > viewMax.y) continue;
        spriteCorners[i].picture = &info;
        // The translation is the pivot's world position, so depth follows the pivot and not the
        // picture's centre.
        const Core::Vec3 p = m.GetTranslation();
        const float depth = Core::Vec3::Dot(p, sortAxis) + r->depthOffset;
        if (const SortingGroup* g = r->group) {
            const float groupDepth = Core::Vec3::Dot(g->GetTransform().Position(), sortAxis) + g->DepthOffset();
            // The sprite's own sorting layer is not used inside a group; its order and depth
            // become the inner fields.
            entries.push_back({g->SortingLayer(), g->SortingOrder(), groupDepth, spriteBack, g->Serial(),
                               r->sortingOrder, depth, r->serial, SpriteEntry, i});
        } else {
            entries.push_back(
                {r->sortingLayer, r->sortingOrder, depth, spriteBack, 0, 0, 0, r->serial, SpriteEntry, i});
        }
    }
    // Sorts the sprites alone, since nothing else is in the list yet; it becomes the first run.
    std::sort(entries.begin(), entries.end(), DrawnBefore);
    if (!entries.empty()) runEnds.push_back(entries.size());

    sourceQuads.resize(sources.size());
    for (uint32_t s = 0; s < sources.size(); ++s) {
        WorldQuadSource& source = *sources[s];
        sourceQuads[s] = nullptr;
        if (!camera.Draws(source.QuadLayer())) continue;
        const std::span<const WorldQuad> quads = source.Quads(textures, sortAxis);
        // The pointer is read again while drawing, which works because each source is asked just
        // once in a pass.
        sourceQuads[s] = quads.data();
        const int layer = source.QuadSortingLayer(), order = source.QuadSortingOrder();
        const size_t before = entries.size();
        for (uint32_t q = 0; q < quads.size(); ++q) {
            const WorldQuad& quad = quads[q];
            // Skipping quads does not disturb the order of the others, so what is left is still a
            // sorted run.
            if (quad.max.x < viewMin.x || quad.min.x > viewMax.x || quad.max.y < viewMin.y || quad.min.y > viewMax.y)
                continue;
            entries.push_back({layer, order, quad.depth, quad.back, 0, 0, 0, source.passSerial, s, q});
        }
        if (entries.size() > before) runEnds.push_back(entries.size());
    }
    MergeRuns();

    const float width = static_cast<float>(camera.PixelWidth());
    const float height = static_cast<float>(camera.PixelHeight());
    // The camera's world-to-draw-list map, worked out once: the same as Camera::WorldToDrawPoint.
    const Core::Vec3 eye = camera.Position();
    const float ppu = camera.PixelsPerUnit();
    const auto toDraw = [&](Core::Vec2 w) {
        return Core::Vec2{(w.x - eye.x) * ppu + width * 0.5f, height * 0.5f - (w.y - eye.y) * ppu};
    };
    int drawn = 0;
    size_t first = 0;
    // EmitCachedLayer sets the backend's target back to NoTexture, so a camera that draws into its
    // own texture goes without the layer.
    if (layerCaching && textures.Backend().CachesStaticLayers() && !camera.TargetTexture()) {
        first = EmitCachedLayer(camera, textures, list);
        drawn += static_cast<int>(first);
    }
    for (size_t n = first; n < entries.size(); ++n) {
        const Entry& e = entries[n];
        if (e.source != SpriteEntry) {
            const WorldQuad& q = sourceQuads[e.source][e.index];
            list.SetState(q.texture, {});
            list.AddQuad(toDraw(q.corners[0]), toDraw(q.corners[1]), toDraw(q.corners[2]), toDraw(q.corners[3]),
                         q.color, q.uv0, q.uv1);
            ++drawn;
            continue;
        }
        SpriteRenderer& r = *renderers[e.index];
        const SpriteCorners& sc = spriteCorners[e.index];
        const float w = r.size.x, h = r.size.y;
        const float x0 = -r.pivot.x * w, y0 = -r.pivot.y * h;
        const Core::Matrix4x4& m = matrices[e.index];
        // The picture's rectangle on its page, its edges swapped to mirror it.
        const auto flipped = [&r](const AtlasPicture& p, Core::Vec2& uv0, Core::Vec2& uv1) {
            // A picture spanning 0.25 to 0.5 across the page is drawn from 0.5 to 0.25 when
            // flipped in x; the corners stay where they are.
            uv0 = {r.flipX ? p.uv1.x : p.uv0.x, r.flipY ? p.uv1.y : p.uv0.y};
            uv1 = {r.flipX ? p.uv0.x : p.uv1.x, r.flipY ? p.uv0.y : p.uv1.y};
        };
        Core::Vec2 uv0, uv1;
        flipped(*sc.picture, uv0, uv1);
        if (r.mask) {
            const Core::Vec2 a = uv0, b = uv1;
            // Applied after flipping, since the fractions run along the picture as drawn: edges
            // 0.5 to 0.25 with shown0.x = 0.2 start at 0.45.
            uv0 = {a.x + (b.x - a.x) * sc.shown0.x, a.y + (b.y - a.y) * sc.shown0.y};
            uv1 = {a.x + (b.x - a.x) * sc.shown1.x, a.y + (b.y - a.y) * sc.shown1.y};
        }
        list.SetState(sc.picture->texture, {});
        list.AddQuad(toDraw(sc.corners[0]), toDraw(sc.corners[1]), toDraw(sc.corners[2]), toDraw(sc.corners[3]), r.color,
                     uv0, uv1);
        r.visible = true;
        ++drawn;
        // Segments are not cut to a mask, so a masked bar shows its frame alone. They also do not
        // add to the returned count.
        if (const int segments = r.VisibleSegments(); segments > 0 && !r.mask) {
            // A segmented bar: its segments over the frame, laid out in the frame's pixels.
            const AtlasPicture& seg = textures.Picture(r.segments.sprite);
            if (seg.texture == NoTexture) continue;
            const float sw = static_cast<float>(seg.width) / r.pixelsPerUnit;
            const float sh = static_cast<float>(seg.height) / r.pixelsPerUnit;
            flipped(seg, uv0, uv1);
            list.SetState(seg.texture, {});
            for (int i = 0; i < segments; ++i) {
                // With origin 4, step 6 and 32 pixels per unit, segment 2 starts at (4 + 12) / 32
                // = 0.5 units from the frame's edge.
                const float ox = (r.segments.origin.x + static_cast<float>(i) * r.segments.step.x) / r.pixelsPerUnit;
                const float oy = (r.segments.origin.y + static_cast<float>(i) * r.segments.step.y) / r.pixelsPerUnit;
                // In a mirrored frame the offset is measured from the opposite edge, and the
                // segment's own width is taken off because sx is its left side.
                const float sx = r.flipX ? x0 + w - ox - sw : x0 + ox;
                const float sy = r.flipY ? y0 + h - oy - sh : y0 + oy;
                list.AddQuad(toDraw(m.MultiplyPoint({sx, sy + sh, 0}).XY()),
                             toDraw(m.MultiplyPoint({sx + sw, sy + sh, 0}).XY()),
                             toDraw(m.MultiplyPoint({sx + sw, sy, 0}).XY()), toDraw(m.MultiplyPoint({sx, sy, 0}).XY()),
                             r.color, uv0, uv1);
            }
        }
    }
    return drawn;
}

}  // namespace Engine::Render
