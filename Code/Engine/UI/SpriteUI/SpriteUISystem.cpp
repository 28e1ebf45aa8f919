/*
 * Keeps the canvases of an application and the state of its pointer. Emit and HitTest both sort
 * the list first, then Emit walks it forwards and HitTest backwards, so what is drawn last is hit
 * first. The pointer calls all start with HitTest: a press remembers its button, and a release
 * clicks only if it lands on that same button. The button pointers own nothing, so Forget has to
 * run before a button goes away.
 */
#include "Engine/UI/SpriteUI/SpriteUISystem.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Canvas.h"

namespace Engine::UI::SpriteUI {

SpriteUISystem& SpriteUISystem::Current() {
    return Core::Application::Current().Global<SpriteUISystem>();
}

void SpriteUISystem::Add(Canvas* c) {
    // A second Add changes nothing, so a canvas is not drawn twice. A new one goes to the end,
    // behind others of its order.
    if (std::find(canvases.begin(), canvases.end(), c) == canvases.end()) canvases.push_back(c);
}

void SpriteUISystem::Remove(Canvas* c) {
    canvases.erase(std::remove(canvases.begin(), canvases.end(), c), canvases.end());
}

void SpriteUISystem::Forget(Button* b) {
    if (pressed == b) pressed = nullptr;
    if (hovered == b) hovered = nullptr;
}

void SpriteUISystem::SortCanvases() const {
    // Stable, so canvases of one order keep the order they were enabled in; an insertion sort,
    // since std::stable_sort takes a buffer from the heap at every call and this runs every frame
    // (the list is short and almost always sorted already).
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j - 1]->SortingOrder() > canvases[j]->SortingOrder(); --j)
            std::swap(canvases[j - 1], canvases[j]);
}

void SpriteUISystem::DiscardTexture(const Render::IRenderBackend* backend, Render::TextureId texture) {
    if (backend && texture != Render::NoTexture) discarded.emplace_back(backend, texture);
}

void SpriteUISystem::Emit(Render::DrawList& list, Render::TextureCache& textures, int w, int h) {
    if (!discarded.empty()) {
        Render::IRenderBackend& backend = textures.Backend();
        // An owner of another backend is only compared by address and not called, since it may no
        // longer exist.
        for (const auto& [owner, id] : discarded)
            if (owner == &backend) backend.DestroyTexture(id);
        discarded.clear();  // those of other backends went with them
    }
    SortCanvases();
    for (Canvas* c : canvases) c->SetScreenSize(w, h);
    for (Canvas* c : canvases)
        if (c->IsRoot()) c->Emit(list, textures);
}

Graphic* SpriteUISystem::HitTest(Core::Vec2 screen, Button** button) const {
    SortCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!(*it)->IsRoot()) continue;
        if (Graphic* g = (*it)->HitTest(screen, button)) return g;
    }
    if (button) *button = nullptr;
    return nullptr;
}

bool SpriteUISystem::PointerDown(Core::Vec2 screen) {
    Button* b = nullptr;
    Graphic* g = HitTest(screen, &b);
    // A press on nothing, or on a button that is not interactable, also drops an earlier press.
    pressed = b && b->IsInteractable() ? b : nullptr;
    return g != nullptr;
}

bool SpriteUISystem::PointerUp(Core::Vec2 screen) {
    Button* b = nullptr;
    Graphic* g = HitTest(screen, &b);
    Button* was = pressed;
    // Cleared before Click, so a handler that reenters this system finds no press pending.
    pressed = nullptr;
    if (was && b == was) b->Click();
    return g != nullptr;
}

bool SpriteUISystem::PointerMove(Core::Vec2 screen) {
    Button* b = nullptr;
    Graphic* g = HitTest(screen, &b);
    if (b != hovered) {
        Button* old = hovered;
        // Set before the two calls, so Hovered already names the new button while they run.
        hovered = b;
        if (old) old->SetHovered(false);
        if (b) b->SetHovered(true);
    }
    return g != nullptr;
}

}  // namespace Engine::UI::SpriteUI
