#pragma once
// A UI document: a root element filling the screen in panel units, the style sheets that apply
// to it, its panel scaling and draw order, and the pointer state of its elements. Update()
// brings styles, layout and transforms up to date (only what changed) and raises
// GeometryChanged; Draw() returns its draw list in screen pixels, rebuilt only after a change.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/DrawList.h"
#include "Engine/UI/Element.h"
#include "Engine/UI/FlexLayout.h"
#include "Engine/UI/PanelSettings.h"
#include "Engine/UI/StyleResolver.h"

namespace Engine::UI {

class RectTransform;
class TextElement;
class UiContext;
class StyleSheet;

class Document {
public:
    explicit Document(UiContext& context, std::string name = {}, PanelSettings settings = {});
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const std::string& Name() const { return name; }
    UiContext& Context() const { return context; }
    // Never a pick target itself; callbacks on it hear every event that bubbles up.
    Element& Root() { return *root; }

    const PanelSettings& Settings() const { return settings; }
    void SetSettings(const PanelSettings& s);
    int SortOrder() const { return settings.sortOrder; }

    // The screen in pixels, and its safe area (pixels, y down; the whole screen by default).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    void SetSafeArea(const Rect& pixels);
    const Rect& SafeArea() const { return safeArea; }
    float Scale() const { return scale; }  // screen pixels per panel unit
    Core::Vec2 PanelSize() const { return {panelWidth, panelHeight}; }
    Core::Vec2 ScreenToPanel(Core::Vec2 p) const { return p / scale; }
    Core::Vec2 PanelToScreen(Core::Vec2 p) const { return p * scale; }

    // Sheets in order; later ones override earlier ones at equal specificity.
    void AddStyleSheet(std::shared_ptr<const StyleSheet> sheet);
    void RemoveStyleSheet(const StyleSheet* sheet);
    const std::vector<std::shared_ptr<const StyleSheet>>& StyleSheets() const { return sheets; }

    // Styles, layout and transforms, in rounds until they settle; GeometryChanged goes to each
    // element whose box changed, after the round that changed it. A geometry callback
    // registered during an update (a handler that takes itself off, changes its element and
    // puts itself back) first hears the changes of the next update, so the change it made
    // itself does not call it again.
    void Update();
    bool IsUpdating() const { return updating; }
    const Render::DrawList& Draw();
    // Incremented whenever Draw rebuilt the list.
    uint64_t DrawVersion() const { return drawVersion; }
    // Recomputes the layout of everything at the next update (benchmarks, debugging).
    void InvalidateLayout() { MarkLayoutDirty(); }

    // Input in panel units. Each returns whether an element of this document was hit.
    Element* Pick(Core::Vec2 panel);
    bool PointerDown(Core::Vec2 panel, int pointerId = 0, int button = 0);
    bool PointerMove(Core::Vec2 panel, int pointerId = 0);
    bool PointerUp(Core::Vec2 panel, int pointerId = 0, int button = 0);
    bool Wheel(Core::Vec2 panel, float delta);
    // Pointer leaves the document (another document took it): hover ends.
    void PointerExit();
    // A press and release at one point; the element hit, or null when the tap belongs to what
    // lies below the document.
    Element* Tap(Core::Vec2 panel);
    Element* TapElement(const Element& element);  // at the centre of its world bound
    Element* TapByName(std::string_view elementName);
    // Synthetic events from code. A disabled element receives nothing (false).
    bool SendClick(Element* element);
    bool SendSubmit(Element* element);
    // A press by code: a click, then a submit, as a real press would.
    bool TriggerClick(Element* element);
    // The press in progress will not end in a click (it turned into a drag).
    void CancelClick() { clickCancelled = true; }
    Element* HoveredElement() const { return hovered; }
    Element* PressedElement() const { return pressed; }

    // Called by elements.
    void MarkStyleDirty() { styleDirty = true; }
    void MarkLayoutDirty() {
        layoutDirty = true;
        drawDirty = true;
    }
    void MarkTransformDirty() {
        transformDirty = true;
        drawDirty = true;
    }
    void MarkDrawDirty() { drawDirty = true; }
    // Only the subtree of a layout boundary needs laying out again (its own box stays).
    void MarkSubtreeLayoutDirty(Element& boundary);
    // A text element's text changed: its box is checked at the next update.
    void QueueTextCheck(TextElement& text);
    // Layouts of the whole document and of single boundaries so far (for tests and benches).
    uint64_t WholeLayouts() const { return wholeLayouts; }
    uint64_t BoundaryLayouts() const { return boundaryLayouts; }
    void OnElementDetached(Element& e);

private:
    void UpdateScale();
    void UpdateTransforms(Element& e, const Affine& parentWorld, float parentOpacity, const Render::ClipRect& clip);
    void UpdateChildTransforms(Element& e);
    // Lays the queued boundaries out alone; false when one is no longer a boundary (the whole
    // document is laid out then).
    bool LayOutBoundaries(std::vector<Element*>& changed);
    void ClearQueuedBoundaries();
    void SettleTexts();
    friend class Element;
    void CollectGeometryChanges(Element& e, std::vector<Element*>& changed);
    void ArmCallbacks();
    void Emit(Element& e);
    Element* PickIn(Element& e, Core::Vec2 p);
    void SetHovered(Element* target);
    void SetPressedChain(Element* target, bool on);
    bool Dispatchable(Element* target) const { return target && target->EnabledInHierarchy(); }

    UiContext& context;
    std::string name;
    PanelSettings settings;
    std::unique_ptr<Element> root;
    std::vector<std::shared_ptr<const StyleSheet>> sheets;
    StyleResolver resolver;
    FlexLayout flex;
    Render::DrawList list;
    uint64_t drawVersion = 0;

    int screenWidth = 1080, screenHeight = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    bool safeAreaSet = false;
    float scale = 1, panelWidth = 1080, panelHeight = 1920;

    bool styleDirty = true, layoutDirty = true, transformDirty = true, drawDirty = true;
    std::vector<Element*> queuedBoundaries, boundariesInWork;
    std::vector<TextElement*> queuedTexts, textsInWork;
    uint64_t wholeLayouts = 0, boundaryLayouts = 0;
    std::vector<Element*> geometryChanged;
    bool updating = false;
    // A geometry callback was registered during this update: all are heard again after it.
    bool armCallbacks = false;

    Element* hovered = nullptr;
    Element* pressed = nullptr;
    bool clickCancelled = false;
};

}  // namespace Engine::UI
