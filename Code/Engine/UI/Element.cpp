/*
 * Keeps one node of the UI tree: its children, names, classes, inline style and callbacks, and
 * turns changes to them into dirty marks for the document. The marks differ in reach: a style mark
 * leaves a trail of flags up to the root, a layout mark stops at the nearest layout boundary, a
 * repaint mark asks only for drawing. Children are owned, while parent and document are plain
 * pointers that AddChild, Remove and AttachTo keep in step. A tree can be built without a
 * document, since the marks are then kept in the elements alone.
 */
#include "Engine/UI/Element.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/UI/Document.h"
#include "Engine/UI/EventDispatch.h"
#include "Engine/UI/StyleSheet.h"

namespace Engine::UI {

Element::Element() : inlineStyle(*this) {}

Element::~Element() {
    EventDispatch::NoteDestroyed(this);
    // An element taken out with Remove has no document any more and skips this.
    if (document) document->OnElementDetached(*this);
    // Children go first, while this element still exists for their notifications.
    children.clear();
}

void Element::SetName(std::string n) {
    if (n == name) return;
    name = std::move(n);
    MarkStyleDirty();
}

void Element::AddClass(std::string_view c) {
    // The list never holds a class twice, which is why RemoveClass can stop after erasing one
    // entry.
    if (c.empty() || HasClass(c)) return;
    classes.emplace_back(c);
    MarkStyleDirty();
}

void Element::RemoveClass(std::string_view c) {
    auto it = std::find(classes.begin(), classes.end(), c);
    if (it == classes.end()) return;
    classes.erase(it);
    MarkStyleDirty();
}

bool Element::HasClass(std::string_view c) const {
    return std::find(classes.begin(), classes.end(), c) != classes.end();
}

void Element::ToggleClass(std::string_view c) {
    EnableClass(c, !HasClass(c));
}

void Element::EnableClass(std::string_view c, bool on) {
    if (on)
        AddClass(c);
    else
        RemoveClass(c);
}

void Element::ClearClasses() {
    if (classes.empty()) return;
    classes.clear();
    MarkStyleDirty();
}

int Element::IndexOf(const Element* child) const {
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == child) return static_cast<int>(i);
    return -1;
}

Element* Element::AddChild(std::unique_ptr<Element> child, size_t index) {
    if (!child) return nullptr;
    // An element with a parent is owned there already (moving takes RemoveFromHierarchy first):
    // this second owner must not delete it.
    if (child->parent) {
        (void)child.release();
        // Null tells the caller that nothing was added; the child stays with its present parent.
        return nullptr;
    }
    Element* raw = child.get();
    raw->parent = this;
    // An index past the end appends: 10 with three children inserts at 3.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
    raw->AttachTo(document);
    // Other selectors may match in the new place. The parent has to be set by now, or the trail of
    // flags would not reach the root.
    raw->MarkStyleDirty();
    MarkDirtyLayout();
    return raw;
}

Element* Element::Insert(size_t index, std::unique_ptr<Element> child) {
    // Goes to the content container, which may be an inner element, whereas AddChild adds to this
    // very element.
    return ContentContainer()->AddChild(std::move(child), index);
}

std::unique_ptr<Element> Element::Remove(Element* child) {
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->get() != child) continue;
        // Ownership is taken out before the erase, which would otherwise destroy the child.
        std::unique_ptr<Element> out = std::move(*it);
        children.erase(it);
        MarkDirtyLayout();
        // Detached while the parent is still set, because the document walks up from the child to
        // clear hover and press states of the ancestors.
        out->AttachTo(nullptr);
        out->parent = nullptr;
        // Its styles were computed for the old place, so they are resolved again wherever it goes
        // next.
        out->MarkStyleDirty();
        return out;
    }
    return nullptr;
}

std::unique_ptr<Element> Element::RemoveFromHierarchy() {
    return parent ? parent->Remove(this) : nullptr;
}

void Element::Clear() {
    // Only the content container is emptied; parts a composite element keeps around it stay.
    // Removing from the back shifts no other child.
    Element* c = ContentContainer();
    while (!c->children.empty()) c->Remove(c->children.back().get());
}

bool Element::IsAncestorOf(const Element* e) const {
    for (e = e ? e->parent : nullptr; e; e = e->parent)
        if (e == this) return true;
    return false;
}

void Element::AttachTo(Document* doc) {
    // A subtree shares one document, so nothing below needs visiting if this element already has
    // it.
    if (document == doc) return;
    // The old document is told first, while its pointer and the parent chain still stand.
    if (document) document->OnElementDetached(*this);
    if (!doc) ClearPseudoStates();
    document = doc;
    for (auto& c : children) c->AttachTo(doc);
}

void Element::ClearPseudoStates() {
    hovered = active = false;
}

bool Element::TryGetCustomColor(std::string_view n, Core::Color& out) const {
    const std::string* v = computed.Custom(n);
    return v && StyleProperty::ParseColor(*v, out);
}

bool Element::TryGetCustomFloat(std::string_view n, float& out) const {
    const std::string* v = computed.Custom(n);
    if (!v) return false;
    Length l;
    // Only pixel lengths are accepted, as a percentage has nothing here to resolve against. On
    // false, out keeps its value.
    if (StyleProperty::ParseLength(*v, l) && l.unit == LengthUnit::Pixel) return out = l.value, true;
    return false;
}

void Element::AddStyleSheet(std::shared_ptr<const StyleSheet> sheet) {
    if (!sheet) return;
    sheets.push_back(std::move(sheet));
    MarkStyleDirty();
}

void Element::RemoveStyleSheet(const StyleSheet* sheet) {
    auto it = std::remove_if(sheets.begin(), sheets.end(), [&](const auto& s) { return s.get() == sheet; });
    if (it == sheets.end()) return;
    sheets.erase(it, sheets.end());
    MarkStyleDirty();
}

void Element::SetEnabled(bool enabled) {
    if (enabledSelf == enabled) return;
    enabledSelf = enabled;
    MarkStyleDirty();
}

bool Element::EnabledInHierarchy() const {
    // One disabled ancestor disables everything below it, without touching the enabled setting of
    // the descendants.
    for (const Element* e = this; e; e = e->parent)
        if (!e->enabledSelf) return false;
    return true;
}

void Element::SetPickingMode(PickingMode mode) {
    // From now on the mode set in code wins over the one from the style sheets.
    hasPickingOverride = true;
    pickingOverride = mode;
}

PickingMode Element::GetPickingMode() const {
    return hasPickingOverride ? pickingOverride : computed.pickingMode;
}

Rect Element::ContentRect() const {
    const float w = layout.width, h = layout.height;
    // Padding percentages resolve against the width on all four sides, as in CSS. A 200 x 100 box
    // with borders of 2 and padding of 10% has 22 on each side and a content rectangle of 22, 22,
    // 156, 56.
    const float l = computed.borderWidth[Left] + computed.padding[Left].Resolve(w);
    const float t = computed.borderWidth[Top] + computed.padding[Top].Resolve(w);
    const float r = computed.borderWidth[Right] + computed.padding[Right].Resolve(w);
    const float b = computed.borderWidth[Bottom] + computed.padding[Bottom].Resolve(w);
    auto z = [](float v) { return std::isnan(v) ? 0.0f : v; };
    return {z(l), z(t), std::max(0.0f, w - z(l) - z(r)), std::max(0.0f, h - z(t) - z(b))};
}

Core::Vec2 Element::WorldToLocal(Core::Vec2 p) const {
    Affine inv;
    // A matrix flattened by a scale of 0 has no inverse; the result is then 0,0.
    return world.Invert(inv) ? inv.Apply(p) : Core::Vec2{};
}

CallbackId Element::RegisterCallback(EventType type, EventCallback callback, Phase phase) {
    const CallbackId id = ++nextCallback;
    // A geometry callback registered while the document updates starts unarmed, and the document
    // arms it when the update ends. A handler that puts itself back would otherwise be called for
    // its own change.
    const bool duringLayout = type == EventType::GeometryChanged && document && document->IsUpdating();
    callbacks.push_back({id, type, phase, std::move(callback), !duringLayout});
    if (duringLayout) document->armCallbacks = true;
    return id;
}

bool Element::UnregisterCallback(CallbackId id) {
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
        if (it->id == id) {
            // A dispatch in progress iterates over a copy, so erasing is safe.
            callbacks.erase(it);
            return true;
        }
    }
    return false;
}

// Moves the function out so that the caller can register it again later, under a new id. An
// unknown id gives an empty function.
EventCallback Element::TakeCallback(CallbackId id) {
    for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
        if (it->id != id) continue;
        EventCallback fn = std::move(it->fn);
        callbacks.erase(it);
        return fn;
    }
    return {};
}

bool Element::HasCallbacks(EventType type, Phase phase) const {
    // Unarmed callbacks do not count, so Update treats an element that has no others as one
    // without listeners.
    for (const auto& c : callbacks)
        if (c.type == type && c.phase == phase && c.armed) return true;
    return false;
}

void Element::MarkDirtyRepaint() {
    repaintDirty = true;
    if (document) document->MarkDrawDirty();
}

void Element::MarkDirtyLayout() {
    // Set without a document too, so the mesh is built when the element is first drawn.
    repaintDirty = true;
    if (!document) return;
    // The search starts at this element, as a change inside a boundary leaves its own box alone.
    // Update starts at the parent instead, because there the box itself changed.
    for (Element* b = this; b; b = b->parent)
        if (b->layoutBoundary) {
            document->MarkSubtreeLayoutDirty(*b);
            return;
        }
    document->MarkLayoutDirty();
}

void Element::MarkStyleDirty() {
    // The walk up ends at the first ancestor already flagged, which relies on all those above it
    // being flagged too. Code that clears childStyleDirty has to keep that true.
    styleDirty = true;
    // The restyle walks down only the paths to what changed.
    for (Element* p = parent; p && !p->childStyleDirty; p = p->parent) p->childStyleDirty = true;
    if (document) document->MarkStyleDirty();
}

void Element::SetChildOffset(Core::Vec2 offset) {
    if (offset == childOffset) return;
    childOffset = offset;
    // Scrolling moves only world positions, so neither layout nor meshes are redone.
    if (document) document->MarkTransformDirty();
}

bool Element::ParseBool(std::string_view v) {
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    throw AttributeError("expected true or false, got '" + std::string(v) + "'");
}

float Element::ParseFloat(std::string_view v) {
    float out = 0;
    if (!StyleProperty::ParseNumber(v, out)) throw AttributeError("expected a number, got '" + std::string(v) + "'");
    return out;
}

int Element::ParseInt(std::string_view v) {
    int out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole text has to be used up: 12px stops after 12 and is refused, as are an empty text
    // and a number too large for int.
    if (ec != std::errc() || p != v.data() + v.size())
        throw AttributeError("expected a whole number, got '" + std::string(v) + "'");
    return out;
}

// False means the attribute is not known here; a known one with a bad value throws AttributeError.
bool Element::SetAttribute(std::string_view attribute, std::string_view value) {
    if (attribute == "name") {
        SetName(std::string(value));
    } else if (attribute == "class") {
        size_t i = 0;
        while (i < value.size()) {
            while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
            size_t j = i;
            while (j < value.size() && !std::isspace(static_cast<unsigned char>(value[j]))) ++j;
            // Classes are added to those already there. For "big  red " this adds big and red, and
            // the empty piece after the last space is skipped.
            if (j > i) AddClass(value.substr(i, j - i));
            i = j;
        }
    } else if (attribute == "style") {
        std::string error;
        std::vector<StyleDeclaration> parsed;
        // The list is parsed completely before anything is set, so an error leaves the inline
        // style as it was.
        if (!StyleProperty::ParseList(value, parsed, error)) throw AttributeError(error);
        for (const auto& d : parsed) inlineStyle.Set(d);
    } else if (attribute == "picking-mode") {
        if (value == "ignore")
            SetPickingMode(PickingMode::Ignore);
        else if (value == "position")
            SetPickingMode(PickingMode::Position);
        else
            throw AttributeError("expected ignore or position, got '" + std::string(value) + "'");
    } else if (attribute == "enabled") {
        SetEnabled(ParseBool(value));
    } else {
        return false;
    }
    return true;
}

// Paints from back to front in local coordinates: background, picture, border, then the content of
// the element type. Emit places and scales the result.
void Element::BuildGeometry(MeshContext& mesh) {
    const ComputedStyle& s = computed;
    const Rect box{0, 0, layout.width, layout.height};
    float radius[4];
    for (int i = 0; i < 4; ++i) {
        // Percentages take the shorter side: 50% on a 120 x 40 box is a radius of 20, which gives
        // round ends.
        const float r = s.borderRadius[i].Resolve(std::min(box.width, box.height));
        radius[i] = std::isnan(r) ? 0.0f : r;
    }
    if (s.backgroundColor.a > 0) mesh.AddRoundedRect(box, radius, s.backgroundColor);
    if (s.backgroundImage && mesh.Context()) {
        mesh.AddPicture(s.backgroundImage, box, s.backgroundScaleMode, s.backgroundTint);
    }
    const float* w = s.borderWidth;
    if (w[0] > 0 || w[1] > 0 || w[2] > 0 || w[3] > 0) {
        const bool rounded = radius[0] > 0 || radius[1] > 0 || radius[2] > 0 || radius[3] > 0;
        if (rounded) {
            // A rounded border is drawn in one colour, that of the top side.
            mesh.AddRoundedBorder(box, radius, w, s.borderColor[Top]);
        } else {
            // Top and bottom span the width; left and right fill between them.
            if (w[Top] > 0) mesh.AddQuad({0, 0, box.width, w[Top]}, s.borderColor[Top]);
            if (w[Bottom] > 0) mesh.AddQuad({0, box.height - w[Bottom], box.width, w[Bottom]}, s.borderColor[Bottom]);
            // With a height of 100 and 10 at top and bottom, the sides are 80 high. The corners
            // are thus covered once, which matters for translucent colours.
            const float midH = box.height - w[Top] - w[Bottom];
            if (midH > 0) {
                if (w[Left] > 0) mesh.AddQuad({0, w[Top], w[Left], midH}, s.borderColor[Left]);
                if (w[Right] > 0) mesh.AddQuad({box.width - w[Right], w[Top], w[Right], midH}, s.borderColor[Right]);
            }
        }
    }
    GenerateVisualContent(mesh);
}

}  // namespace Engine::UI
