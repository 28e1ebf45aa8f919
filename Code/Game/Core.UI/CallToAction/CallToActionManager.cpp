/*
 * Lends out pooled markers and places each over its target. Show takes a marker, which activates
 * it, then sets its flip and anchors; the marker's own Release later deactivates it for reuse.
 * Menu changes switch the whole canvas, leaving each marker's active flag alone.
 */
#include "Game/Core.UI/CallToAction/CallToActionManager.h"

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Document.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Core::UI::CallToAction {

using Framework::Core::UI::Documents::UiExtensions;

CallToActionManager::CallToActionManager()
    : pool({.create = [this] { return Create(); },
            .onGet = [](CallToActionItem*& item) { item->Object().SetActive(true); },
            .onRelease = [](CallToActionItem*& item) { item->Object().SetActive(false); },
            .onDestroy =
                [this](CallToActionItem*& item) {
                    // A scene that is closing takes the markers itself.
                    if (!closing) item->Object().GetScene().Destroy(item->Object());
                }},
           true, 10, 10000) {}

void CallToActionManager::OnCreated() {
    uiManager = Resolve<Abstraction::IUiManager>();
    cam = Resolve<Abstraction::ICamera>();
    if (uiManager)
        menuConnection = uiManager->MenuCountStateChanged().Connect([this](bool noMenu) {
            if (canvas) canvas->Object().SetActive(noMenu);
        });
}

void CallToActionManager::OnDestroyed() {
    menuConnection.Disconnect();
    // Must be set before the pool drops its markers, since its onDestroy reads this flag.
    closing = true;
}

CallToActionItem* CallToActionManager::Create() {
    // Checked when the first marker is made, not at creation, so SetReferences may come any time
    // before the first Show.
    if (!markerTemplate || !canvas)
        throw Engine::Core::FatalError(ObjectName() + ": CallToActionManager needs its canvas and its marker template");
    auto& copy = Object().GetScene().Instantiate(markerTemplate->Object(), &canvas->Object());
    auto* item = copy.GetComponent<CallToActionItem>();
    item->SetPool(&pool);
    // A new copy starts inactive like a released one, so onGet treats both alike.
    copy.SetActive(false);
    return item;
}

Abstraction::IUiCallToActionItem* CallToActionManager::Show(const Abstraction::CallToActionSettings& settings) {
    CallToActionItem* item = pool.Get();
    // All axes are written each time, or a reused marker would keep the flip of its previous
    // target.
    item->Object().GetTransform().SetLocalScale({settings.flipX ? -1.0f : 1.0f, settings.flipY ? -1.0f : 1.0f, 1.0f});
    // Stays zero without a main document, which leaves the marker at the offset alone.
    Engine::Core::Vec3 viewport{};
    if (uiManager && uiManager->MainDocument())
        viewport = UiExtensions::GetViewPortPosition(settings.targetElement, cam ? cam->MainCamera() : nullptr,
                                                     uiManager->MainDocument()->Settings());
    const Engine::Core::Vec2 at{viewport.x + settings.positionOffset.x, viewport.y + settings.positionOffset.y};
    // Equal anchors pin the marker to a point: a target at (0.5, 0.2) with offset (0, 0.1) gives
    // (0.5, 0.3). The bob moves the anchored position, so the two don't disturb each other.
    if (auto* rect = item->Transform()) rect->SetAnchors(at, at);
    return item;
}

}  // namespace Game::Core::UI::CallToAction
