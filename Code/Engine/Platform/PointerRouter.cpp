/*
 * Feeds window events into a small press state machine. Mouse and touch positions are first
 * brought to drawable pixels, then go through Down, Move and Up, which share the pressed flag and
 * the owner chosen at the press. Down picks the owner, Move follows it, and Up delivers the
 * release and clears it. The wheel bypasses this and goes to the documents alone, at the last
 * pointer position.
 */
#include "Engine/Platform/PointerRouter.h"

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::Platform {

namespace {
// Null until the UI runtime exists and is configured; callers then skip the documents.
UI::UiSystem* Documents(Core::Application& app) {
    auto* runtime = app.FindGlobal<UI::UiRuntime>();
    return runtime && runtime->IsConfigured() ? &runtime->System() : nullptr;
}
}  // namespace

PointerRouter::PointerRouter(Core::Application& app, std::function<Core::Vec2Int()> drawableSize,
                             std::function<float()> pixelScale)
    : app(app), drawableSize(std::move(drawableSize)), pixelScale(std::move(pixelScale)) {}

// At a scale of 2, the point (100, 50) becomes the pixel (200, 100). Without a scale function,
// points count as pixels.
Core::Vec2 PointerRouter::FromPoints(int x, int y) const {
    const float s = pixelScale ? pixelScale() : 1.0f;
    return {static_cast<float>(x) * s, static_cast<float>(y) * s};
}

// SDL gives finger positions as fractions of the window, so x = 0.5 on a drawable 1080 pixels wide
// is 540.
Core::Vec2 PointerRouter::FromTouch(float x, float y) const {
    const Core::Vec2Int size = drawableSize();
    return {x * static_cast<float>(size.x), y * static_cast<float>(size.y)};
}

void PointerRouter::OnWindowEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL counts buttons from 1 and the UI from 0: the left button becomes 0, the same
            // number touches pass.
            if (e.button.which != SDL_TOUCH_MOUSEID) Down(FromPoints(e.button.x, e.button.y), e.button.button - 1);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) Up(FromPoints(e.button.x, e.button.y), e.button.button - 1);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Move(FromPoints(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                // SDL's positive y is away from the user: content moves back, towards its start.
                if (UI::UiSystem* docs = Documents(app)) docs->Wheel(lastPointer, static_cast<float>(-e.wheel.y));
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored until this one lifts, and their motion and release fail
            // the id checks below.
            if (finger < 0) {
                finger = static_cast<int64_t>(e.tfinger.fingerId);
                Down(FromTouch(e.tfinger.x, e.tfinger.y), 0);
            }
            break;
        case SDL_FINGERMOTION:
            if (finger == static_cast<int64_t>(e.tfinger.fingerId)) Move(FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger == static_cast<int64_t>(e.tfinger.fingerId)) {
                finger = -1;
                Up(FromTouch(e.tfinger.x, e.tfinger.y), 0);
            }
            break;
        default:
            break;
    }
}

void PointerRouter::Down(Core::Vec2 p, int button) {
    lastPointer = p;
    // A press during another one must not change the owner, or the first would lose its release.
    if (pressed) return;
    pressed = true;
    // The sprite UI measures y from the bottom and the documents from the top: with a height of
    // 1000, y = 200 is passed to the sprite UI as 800.
    const float h = static_cast<float>(drawableSize().y);
    auto& sprites = app.Global<UI::SpriteUI::SpriteUISystem>();
    if (sprites.PointerDown({p.x, h - p.y})) {
        owner = Owner::SpriteUi;
    } else if (UI::UiSystem* docs = Documents(app); docs && docs->PointerDown(p, 0, button)) {
        owner = Owner::Documents;
    } else {
        owner = Owner::None;
    }
    // Kept apart from owner because Up clears the owner, while this answer has to last until the
    // next press.
    lastPressTaken = owner != Owner::None;
}

void PointerRouter::Move(Core::Vec2 p) {
    lastPointer = p;
    const float h = static_cast<float>(drawableSize().y);
    // Hover goes on while nothing is pressed; a press keeps its moves where it went.
    if (owner != Owner::Documents) app.Global<UI::SpriteUI::SpriteUISystem>().PointerMove({p.x, h - p.y});
    // A press that neither took leaves the owner at None, so its moves reach both, just like
    // hovering.
    if (owner != Owner::SpriteUi)
        if (UI::UiSystem* docs = Documents(app)) docs->PointerMove(p, 0);
}

void PointerRouter::Up(Core::Vec2 p, int button) {
    lastPointer = p;
    if (!pressed) return;
    pressed = false;
    const float h = static_cast<float>(drawableSize().y);
    if (owner == Owner::SpriteUi) app.Global<UI::SpriteUI::SpriteUISystem>().PointerUp({p.x, h - p.y});
    if (owner == Owner::Documents)
        if (UI::UiSystem* docs = Documents(app)) docs->PointerUp(p, 0, button);
    // Hover reaches both UIs again from here on.
    owner = Owner::None;
}

}  // namespace Engine::Platform
