/*
 * Places its object in the world behind a UI element and keeps it there as the camera moves.
 * MoveToElement does the full conversion and stores the offset from the camera; a pan only adds
 * that offset, while a zoom repeats the conversion for the stored element.
 */
#include "Game/Core.UI/VFX/Resources/ParticleVfxForceField.h"

#include "Engine/Core/Transform.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Element.h"
#include "Game/Core.UI/Utils/UiDocumentExtensions.h"

namespace Game::Core::UI::VFX::Resources {

using Utils::UiDocumentExtensions;

void ParticleVfxForceField::OnCreated() {
    if (!forceField) forceField = GetComponent<Engine::Render::ParticleForceField>();
    Initialize();
}

void ParticleVfxForceField::Initialize() {
    // Both OnCreated and MoveToElement come through here; a second pass would connect the camera
    // handlers twice.
    if (isInitialized) return;
    isInitialized = true;
    cam = Resolve<Abstraction::ICamera>();
    uiManager = Resolve<Abstraction::IUiManager>();
    if (cam) {
        cameraEvents +=
            cam->OnMove().Connect([this](Engine::Core::Vec3 p) { GetTransform().SetPosition(p + cameraOffset); });
        cameraEvents += cam->OnZoom().Connect([this](float) { MoveToElement(targetElement); });
    }
    if (uiManager && uiManager->MainDocument()) rootElement = &uiManager->MainDocument()->Root();
}

void ParticleVfxForceField::OnDestroyed() {
    cameraEvents.Clear();
}

void ParticleVfxForceField::MoveToElement(Engine::UI::Element* element) {
    Initialize();
    // Stored even when the camera is not there yet, so a later zoom can place it.
    targetElement = element;
    if (!element || !cam || !cam->MainCamera()) return;
    const Engine::UI::Rect& bound = element->WorldBound();
    const Engine::Core::Vec2 centre = bound.Center();
    const Engine::Core::Vec2 screen = UiDocumentExtensions::GetScreenCoordinate(centre, rootElement);
    const Engine::Core::Vec3 world = UiDocumentExtensions::ScreenPosToWorldPos(screen, cam->MainCamera(), depth);
    GetTransform().SetPosition(world);
    // With the camera at (2, 3, -10) and the point at (5, 7, 0) the offset is (3, 4, 10); a pan to
    // (4, 3, -10) then gives (7, 7, 0).
    cameraOffset = world - cam->MainCamera()->Position();
}

}  // namespace Game::Core::UI::VFX::Resources
