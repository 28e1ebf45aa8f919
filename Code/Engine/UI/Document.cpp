/*
 * Brings an element tree up to date in rounds of restyling, text settling, layout and transforms,
 * then turns it into a draw list and routes pointer input through the same tree. Dirty flags and
 * queues filled by the elements decide how much of each pass runs: a change inside a layout
 * boundary lays out that subtree alone, other layout changes the whole tree. Draw and Pick call
 * Update first, so drawing and hit tests work on current boxes. World transforms are in panel
 * units; pixels come in with clips and vertices. Detached elements report here, so that raw
 * pointers to them are dropped.
 */
#include "Engine/UI/Document.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/UI/EventDispatch.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiContext.h"

namespace Engine::UI {

namespace {
// Handlers of GeometryChanged may change styles again (fitting a text to its box); a few
// rounds settle that within the frame, a loop that never settles is cut off.
constexpr int kMaxUpdateRounds = 4;
}  // namespace

Document::Document(UiContext& context, std::string name, PanelSettings settings)
    : context(context), name(std::move(name)), settings(settings), root(std::make_unique<Element>()) {
    // The parameter of the same name was moved from in the initialiser list, hence this->name. A
    // document named hud gets a root named hud-root.
    root->SetName(this->name.empty() ? std::string("root") : this->name + "-root");
    root->SetPickingMode(PickingMode::Ignore);
    // Attached before it has children; those added later take the document over from their parent
    // in AddChild.
    root->AttachTo(this);
    UpdateScale();
}

Document::~Document() {
    // Detaching first clears the queues and pointer state while the members declared after root
    // still exist. The elements then have no document, so their destructors do not call back into
    // this one.
    root->AttachTo(nullptr);
    root.reset();
}

void Document::SetSettings(const PanelSettings& s) {
    settings = s;
    UpdateScale();
}

void Document::SetScreenSize(int width, int height) {
    // At least one pixel each way, so a size of 0 still gives a panel with a positive width and
    // height.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
    // The safe area follows the screen until SetSafeArea is called once; from then on a resize
    // leaves it as it was set.
    if (!safeAreaSet) safeArea = {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    UpdateScale();
}

void Document::SetSafeArea(const Rect& pixels) {
    safeArea = pixels;
    safeAreaSet = true;
}

void Document::UpdateScale() {
    const float s = settings.Scale(static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    // Zero, negative, infinite and NaN factors fall back to 1, because the panel size and
    // ScreenToPanel divide by the scale. A 2160 x 3840 screen at scale 2 gives a panel of 1080 x
    // 1920 units.
    scale = s > 0 && std::isfinite(s) ? s : 1.0f;
    panelWidth = static_cast<float>(screenWidth) / scale;
    panelHeight = static_cast<float>(screenHeight) / scale;
    // Text is rasterised at screen resolution, so every element repaints.
    root->Visit([](Element& e) {
        e.repaintDirty = true;
        return true;
    });
    MarkLayoutDirty();
}

void Document::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    if (!sheet) return;
    sheets.push_back(std::move(sheet));
    root->MarkStyleDirty();
}

void Document::RemoveStyleSheet(const StyleSheet* sheet) {
    // Sheets are compared by address and every match goes, so one added twice is gone after one
    // call. An unknown sheet causes no restyle.
    auto it = std::remove_if(sheets.begin(), sheets.end(), [&](const auto& s) { return s.get() == sheet; });
    if (it == sheets.end()) return;
    sheets.erase(it, sheets.end());
    root->MarkStyleDirty();
}

void Document::Update() {
    // A nested call returns at once, so Pick or Draw called from a handler works with the state
    // the running round has reached.
    if (updating) return;  // ScrollTo from a geometry handler, for instance
    updating = true;
    // Runs on every way out, the early return in the loop and an exception included. Without it
    // one failed update would leave updating set and block all later ones.
    struct Done {
        Document& document;
        ~Done() {
            document.updating = false;
            document.ArmCallbacks();
        }
    } done{*this};
    for (int round = 0; round < kMaxUpdateRounds; ++round) {
        // drawDirty is left out on purpose of this test: Draw consumes it, and it asks for no new
        // styles or boxes.
        if (!styleDirty && !layoutDirty && !transformDirty && queuedBoundaries.empty() && queuedTexts.empty()) return;
        if (styleDirty) {
            // Each flag goes down before its pass runs, so a mark made during the pass survives
            // for the next round.
            styleDirty = false;
            const StyleResolver::Result r = resolver.Resolve(*root, sheets);
            // Opacity, rotation and overflow reach the world values only through UpdateTransforms,
            // so a change of paint alone has to rerun it too.
            if (r.paint) MarkTransformDirty();
            // A box that changed moves nothing outside the layout boundary holding it (the one
            // above it: its own box is what changed).
            if (r.layout)
                for (Element* e : resolver.LayoutChanged()) {
                    // Once the whole document is due, looking for the boundaries of the remaining
                    // elements adds nothing.
                    if (layoutDirty) break;
                    Element* b = e->parent;
                    while (b && !b->layoutBoundary) b = b->parent;
                    if (b)
                        MarkSubtreeLayoutDirty(*b);
                    else
                        MarkLayoutDirty();
                }
        }
        SettleTexts();
        std::vector<Element*>& changed = geometryChanged;
        changed.clear();
        // Single boundaries are tried only while no whole layout is due. If one of them cannot be
        // laid out alone, the whole layout below takes over in the same round.
        if (!layoutDirty && !queuedBoundaries.empty() && !LayOutBoundaries(changed)) layoutDirty = true;
        if (layoutDirty) {
            layoutDirty = false;
            ClearQueuedBoundaries();
            // A boundary pass that gave up midway may have filled this already. Elements with
            // listeners still hold their old rectangle and are found again from the root, so they
            // would be listed twice.
            changed.clear();
            flex.Run(*root, panelWidth, panelHeight);
            ++wholeLayouts;
            // Boxes anywhere may have moved. The boundary path needs no such mark, since it
            // refreshes its own subtree in UpdateChildTransforms.
            transformDirty = true;
            CollectGeometryChanges(*root, changed);
        }
        if (transformDirty) {
            transformDirty = false;
            drawDirty = true;
            UpdateTransforms(*root, Affine{}, 1.0f, Render::ClipRect{});
        }
        // Events go out after the transforms, so a handler reads current world values. What it
        // changes sets the flags again and is handled in the next round.
        for (Element* e : changed) {
            if (!e->HasCallbacks(EventType::GeometryChanged, Phase::Bubble) &&
                !e->HasCallbacks(EventType::GeometryChanged, Phase::TrickleDown))
                continue;
            UiEvent ev;
            ev.type = EventType::GeometryChanged;
            // The old rectangle moves on before the handler runs. If a box grew from 100 to 120
            // and its handler makes it 130, the next event reports 120 to 130, not 100 to 130.
            ev.oldRect = e->previousLayout;
            ev.newRect = e->layout;
            e->previousLayout = e->layout;
            EventDispatch::Send(ev, e, false);
        }
    }
    // The flags and queues stay as they are, so the next Update carries on from here.
    if (styleDirty || layoutDirty || !queuedBoundaries.empty() || !queuedTexts.empty())
        Core::Log::Warning("UI document {}: layout did not settle", name);
}

void Document::MarkSubtreeLayoutDirty(Element& boundary) {
    drawDirty = true;
    // A pending whole layout covers every boundary, and boundaryQueued keeps an element from
    // entering the queue twice.
    if (layoutDirty || boundary.boundaryQueued) return;
    boundary.boundaryQueued = true;
    queuedBoundaries.push_back(&boundary);
}

void Document::QueueTextCheck(TextElement& text) {
    drawDirty = true;
    if (text.textQueued) return;
    text.textQueued = true;
    queuedTexts.push_back(&text);
}

void Document::SettleTexts() {
    // After the restyle, before the layout the texts may ask for. Settling calls no handler, so
    // no element leaves the document meanwhile.
    textsInWork.swap(queuedTexts);
    for (TextElement* t : textsInWork) {
        // Lowered before settling: the queue was swapped away, so a text queued again meanwhile
        // lands in the fresh one and not in the vector being walked.
        t->textQueued = false;
        t->SettleText();
    }
    // Clearing keeps the capacity, and the swap hands the two buffers back and forth, so both are
    // reused from round to round.
    textsInWork.clear();
}

void Document::ClearQueuedBoundaries() {
    // An element left flagged but not queued would be turned away by MarkSubtreeLayoutDirty from
    // then on.
    for (Element* b : queuedBoundaries) b->boundaryQueued = false;
    queuedBoundaries.clear();
}

bool Document::LayOutBoundaries(std::vector<Element*>& changed) {
    boundariesInWork.swap(queuedBoundaries);
    bool ok = true;
    for (Element* b : boundariesInWork) {
        b->boundaryQueued = false;
        // The loop goes on after a failure only to lower the flags of the remaining elements.
        if (!ok) continue;
        // Hidden: nothing of it is laid out or drawn; showing it again restyles and lays out all.
        if (!b->displayed) continue;
        // It stopped being a boundary after it was queued, so its own box may depend on its
        // content and the layout around it has to run.
        if (!b->layoutBoundary) {
            ok = false;
            continue;
        }
        flex.RunSubtree(*b);
        ++boundaryLayouts;
        // The boundary's own box is where it was; only what lies inside can have moved.
        CollectGeometryChanges(*b, changed);
        // Positions inside have changed, and this path does not lead to the full transform pass.
        UpdateChildTransforms(*b);
    }
    boundariesInWork.clear();
    return ok;
}

void Document::ArmCallbacks() {
    // The tree is walked only if RegisterCallback held back a geometry callback during this
    // update.
    if (!armCallbacks) return;
    armCallbacks = false;
    root->Visit([](Element& e) {
        for (auto& c : e.callbacks) c.armed = true;
        return true;
    });
}

void Document::CollectGeometryChanges(Element& e, std::vector<Element*>& changed) {
    // A hidden subtree keeps its old rectangles and is compared against them once it is shown
    // again.
    if (!e.displayed) return;
    if (!(e.layout == e.previousLayout)) {
        // Meshes are built in local coordinates, so a box moved from x 10 to 30 keeps its mesh,
        // while one widened from 100 to 120 builds a new one.
        if (e.layout.width != e.previousLayout.width || e.layout.height != e.previousLayout.height)
            e.repaintDirty = true;
        changed.push_back(&e);
        // The old rectangle stays for the event; elements without listeners move on at once.
        if (!e.HasCallbacks(EventType::GeometryChanged, Phase::Bubble) &&
            !e.HasCallbacks(EventType::GeometryChanged, Phase::TrickleDown))
            e.previousLayout = e.layout;
    }
    // Children are visited even if this box stayed the same, as they can change inside it.
    // Rectangles are relative to the parent, so a moved parent alone does not list them.
    for (auto& c : e.children) CollectGeometryChanges(*c, changed);
}

void Document::UpdateTransforms(Element& e, const Affine& parentWorld, float parentOpacity,
                                const Render::ClipRect& clip) {
    // The world values below a hidden element go stale, which is harmless because Emit and PickIn
    // stop at it as well.
    if (!e.displayed) return;
    const ComputedStyle& s = e.computed;
    const Rect& r = e.layout;
    Affine local = Affine::Translate(r.x, r.y);
    const bool transformed =
        s.rotate != 0 || s.scale.x != 1 || s.scale.y != 1 || s.translateX.value != 0 || s.translateY.value != 0;
    if (transformed) {
        // Transforms turn about the element's centre.
        const float tx = std::isnan(s.translateX.Resolve(r.width)) ? 0 : s.translateX.Resolve(r.width);
        // Percentages resolve against the element's own size. NaN counts as 0, since it would
        // otherwise spread into the matrices of all descendants.
        const float ty = std::isnan(s.translateY.Resolve(r.height)) ? 0 : s.translateY.Resolve(r.height);
        const float ox = r.width * 0.5f, oy = r.height * 0.5f;
        // Read from right to left: centre to the origin, scale, rotate, then back with the
        // translation added. With scale 2 on a 100 x 40 box, the corner 0,0 goes to -50,-20, then
        // -100,-40, and ends at -50,-20.
        local = local * Affine::Translate(ox + tx, oy + ty) * Affine::Rotate(s.rotate) *
                Affine::Scale(s.scale.x, s.scale.y) * Affine::Translate(-ox, -oy);
    }
    const Affine world = parentWorld * local;
    if (!(world == e.world)) e.world = world;
    e.worldBound = world.Bounds({0, 0, r.width, r.height});
    e.worldOpacity = parentOpacity * s.opacity;
    // An element is clipped by its ancestors only. Its own overflow setting applies to its
    // children, so its border still shows.
    e.clip = clip;
    Render::ClipRect childClip = clip;
    // Children are clipped inside the borders, in screen pixels. An unrotated 200 x 100 box at the
    // origin with borders of 2 and scale 2 gives 4, 4, 392, 192; a rotated one clips to the
    // rectangle around it.
    if (s.overflow == Overflow::Hidden) {
        const Rect box =
            Affine::Scale(scale, scale)
                .
                operator*(world)
                .Bounds({s.borderWidth[Left], s.borderWidth[Top], r.width - s.borderWidth[Left] - s.borderWidth[Right],
                         r.height - s.borderWidth[Top] - s.borderWidth[Bottom]});
        Rect c = box;
        if (clip.Enabled()) c = Rect::Intersect(box, {clip.x, clip.y, clip.width, clip.height});
        // Borders wider than the box would give a negative size, which is cut to 0.
        childClip = {c.x, c.y, std::max(0.0f, c.width), std::max(0.0f, c.height)};
    }
    // The offset shifts the children but neither this element nor the clip computed above, which
    // is what scrolling needs.
    const Affine childWorld = world * Affine::Translate(e.childOffset.x, e.childOffset.y);
    for (auto& c : e.children) UpdateTransforms(*c, childWorld, e.worldOpacity, childClip);
}

// The clip and offset arithmetic has to stay equal to that in UpdateTransforms, or children would
// jump between a boundary layout and a full pass.
void Document::UpdateChildTransforms(Element& e) {
    // The element's own world values stand from the last full pass; its children start from them
    // as UpdateTransforms would.
    const ComputedStyle& s = e.computed;
    const Rect& r = e.layout;
    Render::ClipRect childClip = e.clip;
    if (s.overflow == Overflow::Hidden) {
        const Rect box = Affine::Scale(scale, scale)
                             .
                             operator*(e.world)
                             .Bounds({s.borderWidth[Left], s.borderWidth[Top],
                                      r.width - s.borderWidth[Left] - s.borderWidth[Right],
                                      r.height - s.borderWidth[Top] - s.borderWidth[Bottom]});
        Rect c = box;
        if (e.clip.Enabled()) c = Rect::Intersect(box, {e.clip.x, e.clip.y, e.clip.width, e.clip.height});
        childClip = {c.x, c.y, std::max(0.0f, c.width), std::max(0.0f, c.height)};
    }
    const Affine childWorld = e.world * Affine::Translate(e.childOffset.x, e.childOffset.y);
    for (auto& c : e.children) UpdateTransforms(*c, childWorld, e.worldOpacity, childClip);
}

const Render::DrawList& Document::Draw() {
    Update();
    if (!drawDirty) return list;
    drawDirty = false;
    list.Clear();
    Emit(*root);
    ++drawVersion;
    return list;
}

void Document::Emit(Element& e) {
    // Opacity multiplies downwards, so at 0 the whole subtree is invisible. Its repaintDirty flags
    // stay set and the meshes are built once it shows.
    if (!e.displayed || e.worldOpacity <= 0) return;
    // Clips only get narrower further down, so nothing below could be visible either.
    if (e.clip.Enabled() && (e.clip.width <= 0 || e.clip.height <= 0)) return;
    // The mesh is cached in the element; moving, fading or scrolling it reuses the mesh with
    // another matrix, opacity or clip.
    if (e.repaintDirty) {
        e.repaintDirty = false;
        e.geometry.Clear();
        MeshContext mesh(e.geometry, &context, scale);
        e.BuildGeometry(mesh);
    }
    const ElementGeometry& g = e.geometry;
    if (!g.parts.empty()) {
        const Affine m = Affine::Scale(scale, scale) * e.world;
        const float alpha = e.worldOpacity;
        // Vertices go after the first SetState, so a batch never starts with foreign indices.
        list.SetState(g.parts.front().texture, e.clip);
        // Mesh indices count from 0 within the element. With 12 vertices already in the list,
        // index 2 becomes 14.
        const uint32_t base = static_cast<uint32_t>(list.Vertices().size());
        for (const MeshVertex& v : g.vertices) {
            Core::Color c = v.color;
            // Applied to a copy, so the cached mesh keeps its own alpha: 0.8 at opacity 0.5 is
            // drawn with 0.4 and nothing is rebuilt.
            c.a *= alpha;
            list.AddVertex({m.Apply(v.position), v.uv, c});
        }
        for (const MeshPart& part : g.parts) {
            list.SetState(part.texture, e.clip);
            // Six indices give triangles at i = 0 and 3; a remainder of one or two indices is
            // ignored.
            for (uint32_t i = 0; i + 2 < part.indexCount; i += 3) {
                const uint32_t* idx = &g.indices[part.firstIndex + i];
                list.AddTriangle(base + idx[0], base + idx[1], base + idx[2]);
            }
        }
    }
    // Children come after their parent and in order, so later ones lie on top.
    for (auto& c : e.children) Emit(*c);
}

Element* Document::PickIn(Element& e, Core::Vec2 p) {
    if (!e.displayed) return nullptr;
    const Core::Vec2 local = e.WorldToLocal(p);
    // The right and bottom edges are excluded, so a point on the seam of two adjoining boxes hits
    // one of them, not both.
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < e.layout.width && local.y < e.layout.height;
    // Without hidden overflow the children are still tried, since they may stick out of this box.
    if (e.computed.overflow == Overflow::Hidden && !inside) return nullptr;
    // Backwards through the drawing order, so the topmost child wins.
    for (auto it = e.children.rbegin(); it != e.children.rend(); ++it)
        if (Element* hit = PickIn(**it, p)) return hit;
    if (inside && &e != root.get() && e.GetPickingMode() != PickingMode::Ignore) return &e;
    return nullptr;
}

Element* Document::Pick(Core::Vec2 panel) {
    Update();
    return PickIn(*root, panel);
}

void Document::SetHovered(Element* target) {
    if (target == hovered) return;
    std::vector<Element*> oldChain, newChain;
    for (Element* e = hovered; e; e = e->parent) oldChain.push_back(e);
    for (Element* e = target; e; e = e->parent) newChain.push_back(e);
    // The new target and all hover flags are in place before the first event, so handlers see the
    // finished state.
    hovered = target;
    for (Element* e : oldChain) {
        // Shared ancestors stay hovered and hear nothing: from one button to its neighbour in a
        // panel, the first leaves, the second enters, the panel gets no event.
        if (std::find(newChain.begin(), newChain.end(), e) != newChain.end()) continue;
        e->hovered = false;
        e->MarkStyleDirty();
    }
    for (Element* e : newChain) {
        if (e->hovered) continue;
        e->hovered = true;
        e->MarkStyleDirty();
    }
    // Leave from the innermost out, enter from the outermost in.
    for (Element* e : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), e) != newChain.end()) continue;
        UiEvent ev;
        ev.type = EventType::PointerLeave;
        EventDispatch::Send(ev, e, false);
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (std::find(oldChain.begin(), oldChain.end(), *it) != oldChain.end()) continue;
        UiEvent ev;
        ev.type = EventType::PointerEnter;
        EventDispatch::Send(ev, *it, false);
    }
}

void Document::SetPressedChain(Element* target, bool on) {
    for (Element* e = target; e; e = e->parent) {
        if (e->active == on) continue;
        e->active = on;
        e->MarkStyleDirty();
    }
}

bool Document::PointerMove(Core::Vec2 panel, int pointerId) {
    Element* target = Pick(panel);
    // Hover follows the element under the pointer even while another one holds the press.
    SetHovered(target);
    // A press holds the pointer: moves go to the pressed element (sliders, drags).
    Element* to = pressed ? pressed : target;
    if (Dispatchable(to)) {
        UiEvent ev;
        ev.type = EventType::PointerMove;
        ev.position = panel;
        ev.pointerId = pointerId;
        EventDispatch::Send(ev, to);
    }
    // The result tells what lies under the pointer, so it is false when a held press has moved off
    // all elements.
    return target != nullptr;
}

void Document::PointerExit() {
    SetHovered(nullptr);
}

bool Document::PointerDown(Core::Vec2 panel, int pointerId, int button) {
    Element* target = Pick(panel);
    if (!target) return false;
    SetHovered(target);
    if (!Dispatchable(target)) return true;  // disabled: it still covers what lies below
    pressed = target;
    // Reset before the event is sent, so that a handler of this press can already call
    // CancelClick.
    clickCancelled = false;
    SetPressedChain(target, true);
    UiEvent ev;
    ev.type = EventType::PointerDown;
    ev.position = panel;
    ev.pointerId = pointerId;
    ev.button = button;
    EventDispatch::Send(ev, target);
    return true;
}

bool Document::PointerUp(Core::Vec2 panel, int pointerId, int button) {
    Element* target = Pick(panel);
    Element* down = pressed;
    // Cleared before any event, so handlers of the release no longer find a pressed element.
    pressed = nullptr;
    if (down) SetPressedChain(down, false);
    Element* to = down ? down : target;
    if (Dispatchable(to)) {
        UiEvent ev;
        ev.type = EventType::PointerUp;
        ev.position = panel;
        ev.pointerId = pointerId;
        ev.button = button;
        EventDispatch::Send(ev, to);
    }
    // The click goes to the innermost element holding both the press and the release.
    if (down && target && !clickCancelled) {
        Element* common = down;
        while (common && common != target && !common->IsAncestorOf(target)) common = common->parent;
        // A press on a label and a release on an icon of the same button click the button. If the
        // two meet only in the root, there is no click.
        if (common && common != root.get() && Dispatchable(common)) {
            UiEvent ev;
            ev.type = EventType::Click;
            ev.position = panel;
            ev.pointerId = pointerId;
            ev.button = button;
            EventDispatch::Send(ev, common);
        }
    }
    clickCancelled = false;
    // A press that began here also claims its release outside all elements.
    return target != nullptr || down != nullptr;
}

bool Document::Wheel(Core::Vec2 panel, float delta) {
    Element* target = Pick(panel);
    // A disabled target gets no event but still counts as hit, as in PointerDown.
    if (!Dispatchable(target)) return target != nullptr;
    UiEvent ev;
    ev.type = EventType::Wheel;
    ev.position = panel;
    ev.wheelDelta = delta;
    EventDispatch::Send(ev, target);
    return true;
}

Element* Document::Tap(Core::Vec2 panel) {
    PointerMove(panel);
    // Picked before the press, whose handlers may change what lies at this point.
    Element* target = Pick(panel);
    PointerDown(panel);
    PointerUp(panel);
    return target;
}

Element* Document::TapElement(const Element& element) {
    Update();
    // The tap hits whatever is topmost at the centre, so the result can be another element
    // covering this one.
    return Tap(element.WorldBound().Center());
}

Element* Document::TapByName(std::string_view elementName) {
    Element* e = root->Q(elementName);
    return e ? TapElement(*e) : nullptr;
}

bool Document::SendClick(Element* element) {
    if (!Dispatchable(element) || element->GetDocument() != this) return false;
    // Brings the world bound up to date for the position. The event goes straight to the element,
    // whatever covers it.
    Update();
    UiEvent ev;
    ev.type = EventType::Click;
    ev.synthetic = true;
    ev.position = element->WorldBound().Center();
    EventDispatch::Send(ev, element);
    return true;
}

bool Document::SendSubmit(Element* element) {
    if (!Dispatchable(element) || element->GetDocument() != this) return false;
    UiEvent ev;
    ev.type = EventType::Submit;
    ev.synthetic = true;
    ev.position = element->WorldBound().Center();
    EventDispatch::Send(ev, element);
    return true;
}

bool Document::TriggerClick(Element* element) {
    if (!SendClick(element)) return false;
    // The click already counts, so the result stays true even if its handler disabled the element
    // and the submit is refused.
    SendSubmit(element);
    return true;
}

// Must run while the element still has its parent, because the hover and press states are cleared
// along the parent chain.
void Document::OnElementDetached(Element& e) {
    if (e.boundaryQueued) {
        e.boundaryQueued = false;
        queuedBoundaries.erase(std::remove(queuedBoundaries.begin(), queuedBoundaries.end(), &e),
                               queuedBoundaries.end());
        boundariesInWork.erase(std::remove(boundariesInWork.begin(), boundariesInWork.end(), &e),
                               boundariesInWork.end());
    }
    e.layoutBoundary = false;
    if (e.textQueued) {
        // Wherever it goes next lays it out afresh.
        e.textQueued = false;
        auto& text = static_cast<TextElement&>(e);
        text.ForgetMeasures();
        queuedTexts.erase(std::remove(queuedTexts.begin(), queuedTexts.end(), &text), queuedTexts.end());
    }
    // The states of the ancestors that stay go with it.
    if (hovered == &e) {
        hovered = nullptr;
        for (Element* a = e.parent; a; a = a->parent) {
            a->hovered = false;
            a->MarkStyleDirty();
        }
    }
    if (pressed == &e) {
        pressed = nullptr;
        SetPressedChain(e.parent, false);
    }
}

}  // namespace Engine::UI
