/*
 * Plays a press and its release into the UI and into the game's input. Press offers the point to
 * the sprite UI, then to the documents, and remembers the taker in owner; Release uses that and
 * the stored pixel to finish the same tap. The owner outlasts the release, so PressTakenByUi can
 * still be asked afterwards.
 */
#include "Engine/Platform/ScriptedPointer.h"

#include "Engine/Core/Application.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedInputSource.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"

namespace Engine::Platform {

namespace {
UI::UiSystem* Documents(Core::Application& app) {
    auto* runtime = app.FindGlobal<UI::UiRuntime>();
    return runtime && runtime->IsConfigured() ? &runtime->System() : nullptr;
}
}  // namespace

void ScriptedPointer::Press(Core::Vec2 pixel) {
    // A second press without a release first ends the old one, so its taker is not left held down.
    if (pressed) Release();
    pressed = true;
    at = pixel;
    // Flips y for the receivers that count from the bottom: at height 800, y 100 becomes 700. The
    // documents get the pixel unflipped.
    const Core::Vec2 fromBottom{pixel.x, static_cast<float>(height) - pixel.y};
    if (app.Global<UI::SpriteUI::SpriteUISystem>().PointerDown(fromBottom)) {
        owner = Owner::SpriteUi;
    } else if (UI::UiSystem* docs = Documents(app); docs && docs->PointerDown(pixel)) {
        owner = Owner::Documents;
    } else {
        owner = Owner::None;
    }
    Input::ScriptedInputSource input(app.Global<Input::InputSystem>());
    input.MovePointer(fromBottom);
    input.PressPointer(fromBottom);
}

void ScriptedPointer::Release() {
    if (!pressed) return;
    pressed = false;
    const Core::Vec2 fromBottom{at.x, static_cast<float>(height) - at.y};
    switch (owner) {
        case Owner::SpriteUi:
            app.Global<UI::SpriteUI::SpriteUISystem>().PointerUp(fromBottom);
            break;
        case Owner::Documents:
            // Looked up again, as the documents may have gone since the press.
            if (UI::UiSystem* docs = Documents(app)) docs->PointerUp(at);
            break;
        case Owner::None:
            break;
    }
    Input::ScriptedInputSource(app.Global<Input::InputSystem>()).ReleasePointer(fromBottom);
}

}  // namespace Engine::Platform
