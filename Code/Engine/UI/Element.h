#pragma once
// An element of a UI document (type name "VisualElement"): a box with a name, style classes,
// inline style values, children, and event callbacks. Controls and custom elements derive
// from it. Elements own their children.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/ComputedStyle.h"
#include "Engine/UI/Geometry.h"
#include "Engine/UI/InlineStyle.h"
#include "Engine/UI/MeshContext.h"
#include "Engine/UI/UiEvent.h"

namespace Engine::UI {

class Document;
class StyleSheet;

// A malformed attribute value of a layout file (the loader adds the file and line).
class AttributeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Element {
public:
    Element();
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual std::string_view TypeName() const { return "VisualElement"; }

    const std::string& Name() const { return name; }
    void SetName(std::string n);

    // Style classes ("block__modifier" names are plain class names).
    const std::vector<std::string>& Classes() const { return classes; }
    void AddClass(std::string_view c);
    void RemoveClass(std::string_view c);
    bool HasClass(std::string_view c) const;
    void ToggleClass(std::string_view c);
    void EnableClass(std::string_view c, bool on);
    void ClearClasses();

    // Hierarchy. Add and Clear work on ContentContainer() (a scroll view's content).
    Element* Parent() const { return parent; }
    Document* GetDocument() const { return document; }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    Element* ChildAt(size_t i) const { return i < children.size() ? children[i].get() : nullptr; }
    int IndexOf(const Element* child) const;
    virtual Element* ContentContainer() { return this; }
    template <class T>
    T* Add(std::unique_ptr<T> child) {
        T* raw = child.get();
        ContentContainer()->AddChild(std::move(child), SIZE_MAX);
        return raw;
    }
    template <class T = Element, class... A>
    T* Emplace(A&&... args) {
        return Add(std::make_unique<T>(std::forward<A>(args)...));
    }
    Element* Insert(size_t index, std::unique_ptr<Element> child);
    std::unique_ptr<Element> Remove(Element* child);
    std::unique_ptr<Element> RemoveFromHierarchy();
    void Clear();
    bool IsAncestorOf(const Element* e) const;

    // The first element of this subtree (itself included, pre-order) with that name (any name
    // when empty), that class (when given) and of type T.
    template <class T = Element>
    T* Q(std::string_view n = {}, std::string_view className = {}) {
        T* found = nullptr;
        Visit([&](Element& e) {
            if (!n.empty() && e.name != n) return true;
            if (!className.empty() && !e.HasClass(className)) return true;
            if (auto* t = dynamic_cast<T*>(&e)) {
                found = t;
                return false;
            }
            return true;
        });
        return found;
    }
    // Every match in this subtree, in pre-order.
    template <class T = Element>
    std::vector<T*> QueryAll(std::string_view n = {}, std::string_view className = {}) {
        std::vector<T*> out;
        Visit([&](Element& e) {
            if ((n.empty() || e.name == n) && (className.empty() || e.HasClass(className)))
                if (auto* t = dynamic_cast<T*>(&e)) out.push_back(t);
            return true;
        });
        return out;
    }
    // Pre-order walk; the visitor returns false to stop.
    template <class F>
    bool Visit(F&& f) {
        if (!f(*this)) return false;
        for (auto& c : children)
            if (!c->Visit(f)) return false;
        return true;
    }

    // Style.
    InlineStyle& Style() { return inlineStyle; }
    const InlineStyle& Style() const { return inlineStyle; }
    // Values after sheets and inline values (current as of the document's last update).
    const ComputedStyle& Resolved() const { return computed; }
    const std::string* CustomProperty(std::string_view n) const { return computed.Custom(n); }
    bool TryGetCustomColor(std::string_view n, Core::Color& out) const;
    bool TryGetCustomFloat(std::string_view n, float& out) const;
    // A sheet that applies to this subtree only, after the document's sheets.
    void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    void RemoveStyleSheet(const StyleSheet* sheet);
    const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const { return sheets; }

    // Disabled elements (and their subtrees) match :disabled and receive no pointer events.
    void SetEnabled(bool enabled);
    bool EnabledSelf() const { return enabledSelf; }
    bool EnabledInHierarchy() const;
    // Overrides the picking-mode style when set from code or by the layout attribute.
    void SetPickingMode(PickingMode mode);
    PickingMode GetPickingMode() const;
    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return active; }
    // Displayed: display flex here and on every ancestor (as of the last update).
    bool IsDisplayed() const { return displayed; }

    // Layout results (panel units; as of the document's last update).
    const Rect& LayoutRect() const { return layout; }  // relative to the parent's box
    const Rect& WorldBound() const { return worldBound; }
    const Affine& WorldTransform() const { return world; }
    Rect ContentRect() const;  // own box inside border and padding, local coordinates
    Core::Vec2 WorldToLocal(Core::Vec2 p) const;
    Core::Vec2 LocalToWorld(Core::Vec2 p) const { return world.Apply(p); }

    CallbackId RegisterCallback(EventType type, EventCallback callback, Phase phase = Phase::Bubble);
    bool UnregisterCallback(CallbackId id);
    // Unregisters the callback and hands its function back (empty when the id is not
    // registered), to be registered again.
    EventCallback TakeCallback(CallbackId id);
    bool HasCallbacks(EventType type, Phase phase) const;
    template <class F>
    void ForEachCallback(EventType type, Phase phase, F&& f) const {
        for (const auto& c : callbacks)
            if (c.type == type && c.phase == phase && c.armed) f(c.id, c.fn);
    }

    void MarkDirtyRepaint();
    void MarkDirtyLayout();
    void MarkStyleDirty();

    // Applies a layout-file attribute. False when the name is unknown to this type; throws
    // AttributeError for a malformed value.
    virtual bool SetAttribute(std::string_view attribute, std::string_view value);

    // Adds to this element's own children, bypassing ContentContainer (controls build their
    // inner structure with it).
    Element* AddChild(std::unique_ptr<Element> child, size_t index = SIZE_MAX);
    // Moves the children by an offset after layout (scrolling).
    void SetChildOffset(Core::Vec2 offset);
    Core::Vec2 ChildOffset() const { return childOffset; }

protected:
    // Draws this element's own content after its background and border.
    virtual void GenerateVisualContent(MeshContext&) {}
    // Called after each style resolution, so custom elements can read custom properties.
    virtual void OnStyleResolved() {}
    // Elements with intrinsic content (text) measure it; width/height are NaN when free.
    virtual bool HasIntrinsicSize() const { return false; }
    virtual Core::Vec2 MeasureIntrinsic(float width, float height) { return {width, height}; }
    // Builds the element's geometry: background, image, border, then the visual content.
    virtual void BuildGeometry(MeshContext& mesh);
    static bool ParseBool(std::string_view value);
    static float ParseFloat(std::string_view value);
    static int ParseInt(std::string_view value);

private:
    friend class Document;
    friend class StyleResolver;
    friend class FlexLayout;
    friend class TextElement;

    void AttachTo(Document* doc);
    void ClearPseudoStates();

    struct Callback {
        CallbackId id;
        EventType type;
        Phase phase;
        EventCallback fn;
        // False for a geometry callback registered during its document's update, until the
        // update ends (see Document::Update).
        bool armed = true;
    };
    struct MeasureEntry {
        float w, h;
        Core::Vec2 size;
        uint32_t pass = 0;
    };

    std::string name;
    std::vector<std::string> classes;
    Element* parent = nullptr;
    Document* document = nullptr;
    std::vector<std::unique_ptr<Element>> children;
    InlineStyle inlineStyle;
    ComputedStyle computed;
    std::vector<std::shared_ptr<const StyleSheet>> sheets;
    std::vector<Callback> callbacks;
    CallbackId nextCallback = 0;

    bool enabledSelf = true;
    bool hasPickingOverride = false;
    PickingMode pickingOverride = PickingMode::Position;
    bool hovered = false, active = false;
    bool displayed = false;
    bool styleDirty = true;
    // Something below is waiting for its restyle.
    bool childStyleDirty = true;
    bool repaintDirty = true;
    // Placed absolutely with a size of its own, or in the flow with a width and a height of its
    // own (not taken from its content), as of the last layout: what changes inside it cannot
    // move anything outside, so it is laid out alone.
    bool layoutBoundary = false;
    bool boundaryQueued = false;
    // A text element whose text changed, waiting for its document's update (TextElement).
    bool textQueued = false;

    Rect layout, worldBound;
    Rect previousLayout{-1, -1, -1, -1};
    Affine world;
    Core::Vec2 childOffset;
    Render::ClipRect clip;  // screen pixels; applies to this element's own drawing
    float worldOpacity = 1;
    MeasureEntry measure[4];
    uint8_t nextMeasure = 0;
    ElementGeometry geometry;
};

}  // namespace Engine::UI
