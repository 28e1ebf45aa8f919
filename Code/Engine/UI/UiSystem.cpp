/*
 * Owns the documents and passes screen size, safe area, updates, drawing and input on to them.
 * They are drawn in ascending sort order and picked in reverse, so the one drawn last is asked
 * first. A press binds the following moves and the release to its document, wherever the pointer
 * goes. Positions arrive in screen units and are converted for each document.
 */
#include "Engine/UI/UiSystem.h"

#include <algorithm>

namespace Engine::UI {

Document& UiSystem::CreateDocument(const std::string& name, const PanelSettings& settings) {
    owned.push_back(std::make_unique<Document>(context, name, settings));
    Document& d = *owned.back();
    d.SetScreenSize(width, height);
    if (safeAreaSet) d.SetSafeArea(safeArea);
    orderDirty = true;
    return d;
}

void UiSystem::DestroyDocument(Document* document) {
    // Both pointers are dropped before the document dies, or the next move or release would reach
    // a destroyed one.
    if (pressedDocument == document) pressedDocument = nullptr;
    if (hoverDocument == document) hoverDocument = nullptr;
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& d) { return d.get() == document; }),
                owned.end());
    orderDirty = true;
}

Document* UiSystem::Find(const std::string& name) const {
    // With duplicate names the document made first wins.
    for (const auto& d : owned)
        if (d->Name() == name) return d.get();
    return nullptr;
}

const std::vector<Document*>& UiSystem::Documents() {
    if (orderDirty || ordered.size() != owned.size()) {
        ordered.clear();
        for (const auto& d : owned) ordered.push_back(d.get());
        // The sort is stable, so equal orders keep their order of creation: documents with orders
        // 0, 5, 0 come out as first, third, second.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Document* a, const Document* b) { return a->SortOrder() < b->SortOrder(); });
        orderDirty = false;
    }
    return ordered;
}

void UiSystem::SetScreenSize(int w, int h) {
    width = w;
    height = h;
    // Until a safe area is set, it follows the whole screen; one that was set stays through size
    // changes.
    if (!safeAreaSet) safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    for (const auto& d : owned) d->SetScreenSize(w, h);
}

void UiSystem::SetSafeArea(const Rect& pixels) {
    safeArea = pixels;
    safeAreaSet = true;
    for (const auto& d : owned) d->SetSafeArea(pixels);
}

void UiSystem::Update() {
    for (Document* d : Documents()) d->Update();
}

void UiSystem::Draw(Render::IRenderBackend& backend) {
    for (Document* d : Documents()) backend.Draw(d->Draw());
}

PickResult UiSystem::Pick(Core::Vec2 screen) {
    const auto& docs = Documents();
    // A document with no element at this point lets the next one below it try.
    for (auto it = docs.rbegin(); it != docs.rend(); ++it)
        if (Element* e = (*it)->Pick((*it)->ScreenToPanel(screen))) return {*it, e};
    return {};
}

bool UiSystem::PointerDown(Core::Vec2 screen, int pointerId, int button) {
    const PickResult hit = Pick(screen);
    // Stored on a miss too, which ends any earlier press.
    pressedDocument = hit.document;
    if (!hit) return false;
    return hit.document->PointerDown(hit.document->ScreenToPanel(screen), pointerId, button);
}

bool UiSystem::PointerMove(Core::Vec2 screen, int pointerId) {
    Document* target = pressedDocument;
    if (!target) target = Pick(screen).document;
    // Also runs when the pointer is now over no document, so the old one can end its hover.
    if (hoverDocument && hoverDocument != target) hoverDocument->PointerExit();
    hoverDocument = target;
    return target && target->PointerMove(target->ScreenToPanel(screen), pointerId);
}

bool UiSystem::PointerUp(Core::Vec2 screen, int pointerId, int button) {
    Document* target = pressedDocument;
    pressedDocument = nullptr;
    return target && target->PointerUp(target->ScreenToPanel(screen), pointerId, button);
}

bool UiSystem::Wheel(Core::Vec2 screen, float delta) {
    const PickResult hit = Pick(screen);
    return hit && hit.document->Wheel(hit.document->ScreenToPanel(screen), delta);
}

PickResult UiSystem::Tap(Core::Vec2 screen) {
    PointerMove(screen);
    // Picked before the press, since a click callback may hide or move what was there.
    const PickResult hit = Pick(screen);
    PointerDown(screen);
    PointerUp(screen);
    return hit;
}

PickResult UiSystem::TapElement(const Element& element) {
    Document* d = element.GetDocument();
    if (!d) return {};
    // Brings the layout up to date first, as WorldBound gives the place to tap. The tap is then
    // picked like any other, so an element lying on top receives it and is the one returned.
    d->Update();
    return Tap(d->PanelToScreen(element.WorldBound().Center()));
}

PickResult UiSystem::TapByName(std::string_view name) {
    const auto& docs = Documents();
    for (auto it = docs.rbegin(); it != docs.rend(); ++it)
        if (Element* e = (*it)->Root().Q(name)) return TapElement(*e);
    return {};
}

}  // namespace Engine::UI
