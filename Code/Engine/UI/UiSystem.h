#pragma once
// The documents of the screen in draw order (sort order, then creation order), and the routing
// of pointer input in screen pixels: the topmost document with a pickable element under the
// pointer takes a press and keeps it until the release. A press that no document takes
// belongs to the world.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/IRenderBackend.h"
#include "Engine/UI/Document.h"

namespace Engine::UI {

class UiContext;

struct PickResult {
    Document* document = nullptr;
    Element* element = nullptr;
    explicit operator bool() const { return element != nullptr; }
};

class UiSystem {
public:
    explicit UiSystem(UiContext& context) : context(context) {}

    Document& CreateDocument(const std::string& name, const PanelSettings& settings = {});
    void DestroyDocument(Document* document);
    Document* Find(const std::string& name) const;
    // Bottom first.
    const std::vector<Document*>& Documents();
    // Call after changing a document's sort order.
    void Resort() { orderDirty = true; }

    void SetScreenSize(int width, int height);
    void SetSafeArea(const Rect& pixels);
    // The screen until a safe area is set.
    const Rect& SafeArea() const { return safeArea; }
    int ScreenWidth() const { return width; }
    int ScreenHeight() const { return height; }

    void Update();
    // Every document's list, bottom first (the null backend keeps them for tests).
    void Draw(Render::IRenderBackend& backend);

    PickResult Pick(Core::Vec2 screen);
    bool IsPointerOverUi(Core::Vec2 screen) { return static_cast<bool>(Pick(screen)); }
    // A click there is for the world: no pickable element of any document lies under it.
    bool ClickIsValid(Core::Vec2 screen) { return !IsPointerOverUi(screen); }

    bool PointerDown(Core::Vec2 screen, int pointerId = 0, int button = 0);
    bool PointerMove(Core::Vec2 screen, int pointerId = 0);
    bool PointerUp(Core::Vec2 screen, int pointerId = 0, int button = 0);
    bool Wheel(Core::Vec2 screen, float delta);
    // A press and release at a screen point: what was hit, or nothing (the world's tap).
    PickResult Tap(Core::Vec2 screen);
    // Taps the centre of an element of one of the documents, as a player would.
    PickResult TapElement(const Element& element);
    PickResult TapByName(std::string_view name);

private:
    UiContext& context;
    std::vector<std::unique_ptr<Document>> owned;
    std::vector<Document*> ordered;
    bool orderDirty = true;
    int width = 1080, height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    bool safeAreaSet = false;
    Document* pressedDocument = nullptr;
    Document* hoverDocument = nullptr;
};

}  // namespace Engine::UI
