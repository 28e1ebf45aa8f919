/*
 * Helpers for element display, style classes, clicks, positions and text fitting. The position
 * helpers build on one another: panel coordinates are scaled to camera pixels and flipped
 * vertically in GetScreenPosition, and the world and viewport versions convert that result through
 * the same camera. Text fitting is also layered, with FitFontSize doing the arithmetic,
 * AutoResizeText applying it to a label and FitTextOnGeometryChange repeating it at each geometry
 * change. Null elements are accepted throughout, giving no action, false or a zero vector.
 */
#include "Framework/Core.UI/Documents/UiExtensions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/TextElement.h"

namespace Framework::Core::UI::Documents {

using Engine::Core::Vec3;
using Engine::UI::Display;
using Engine::UI::Element;

namespace {
// Falls back to the main camera, or to null when no application is running; callers test the
// result.
const Engine::Render::Camera* OrMain(const Engine::Render::Camera* camera) {
    if (camera) return camera;
    auto* app = Engine::Core::Application::TryCurrent();
    return app ? Engine::Render::FindMainCamera(*app) : nullptr;
}
}  // namespace

void UiExtensions::SetVisible(Element* element, bool visible) {
    if (element) element->Style().SetDisplay(visible ? Display::Flex : Display::None);
}

// The element's own style is asked first, so a change made by SetVisible counts at once; the
// resolved style decides only when no display is set there. Ancestors are not looked at, so an
// element inside a hidden parent can still count as displayed.
bool UiExtensions::IsDisplayedSelf(const Element& element) {
    if (const auto* v = element.Style().Get(Engine::UI::PropertyId::Display))
        return static_cast<Display>(v->keyword) == Display::Flex;
    return element.Resolved().display == Display::Flex;
}

void UiExtensions::ToggleClass(Element* element, std::string_view a, bool toggle) {
    if (!element) return;
    const bool has = element->HasClass(a);
    if (toggle && !has) element->AddClass(a);
    if (!toggle && has) element->RemoveClass(a);
}

void UiExtensions::ToggleClass(Element* element, std::string_view a, std::string_view b, bool toggle) {
    if (!element) return;
    const std::string_view wanted = toggle ? a : b;
    const std::string_view other = toggle ? b : a;
    // An element that already has the wanted class is left as it is, without a look at the other
    // class.
    if (element->HasClass(wanted)) return;
    element->AddClass(wanted);
    element->RemoveClass(other);
}

void UiExtensions::ResetTransformation(Engine::Core::Transform& transform) {
    transform.SetPosition({0, 0, 0});
    transform.SetLocalRotationZ(0);
    transform.SetLocalScale({1, 1, 1});
}

// The factor from panel units to camera pixels, taken for the camera's current pixel size, so it
// must be asked for again after a resize.
float UiExtensions::PanelToCameraScale(const Engine::UI::PanelSettings& settings,
                                       const Engine::Render::Camera& camera) {
    return settings.Scale(static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()));
}

Vec3 UiExtensions::GetScreenPosition(const Element* element, const Engine::Render::Camera* camera,
                                     const Engine::UI::PanelSettings& settings) {
    camera = OrMain(camera);
    if (!element || !camera) return {};
    const float scale = PanelToCameraScale(settings, *camera);
    const Engine::UI::Rect& b = element->WorldBound();
    // The element's centre, with y turned from downward to upward. At scale 2 and a camera height
    // of 1080, a rectangle at (100, 50) of size 40 by 20 has its centre at (120, 60) and gives
    // (240, 960).
    return {scale * (b.x + b.width * 0.5f), static_cast<float>(camera->PixelHeight()) - scale * (b.y + b.height * 0.5f),
            0};
}

Vec3 UiExtensions::GetWorldPosition(const Element* element, const Engine::Render::Camera* camera,
                                    const Engine::UI::PanelSettings& settings) {
    camera = OrMain(camera);
    if (!element || !camera) return {};
    // The screen point has z 0, so the conversion is made for depth 0.
    return camera->ScreenToWorldPoint(GetScreenPosition(element, camera, settings));
}

Vec3 UiExtensions::GetViewPortPosition(const Element* element, const Engine::Render::Camera* camera,
                                       const Engine::UI::PanelSettings& settings) {
    camera = OrMain(camera);
    if (!element || !camera) return {};
    return camera->ScreenToViewportPoint(GetScreenPosition(element, camera, settings));
}

Vec3 UiExtensions::GetScaledSize(const Element* element, const Engine::Render::Camera* camera,
                                 const Engine::UI::PanelSettings& settings) {
    camera = OrMain(camera);
    if (!element || !camera) return {};
    const float scale = PanelToCameraScale(settings, *camera);
    // Takes the size from the layout rectangle, while the position helpers use the world bound.
    return {scale * element->LayoutRect().width, scale * element->LayoutRect().height, 0};
}

bool UiExtensions::TriggerClick(Element* element) {
    if (!element || !element->GetDocument()) return false;
    return element->GetDocument()->TriggerClick(element);
}

// Scales the measured height by the ratio of box width to text width, then keeps it between 1 and
// the box height. Text of 200 by 20 in a box of 100 by 40 gives 20 * 100 / 200 = 10; a minimum of
// 12 then raises it to 12. The limits come last, so the minimum can exceed the box height. The
// rounded minimum must not be above the rounded maximum, as std::clamp requires.
int UiExtensions::FitFontSize(Engine::Core::Vec2 measured, Engine::Core::Vec2 box, float minSize, float maxSize) {
    // The divisor is at least 1, so an empty text with no width does not divide by zero.
    float size = measured.y * (box.x / std::max(measured.x, 1.0f));
    if (size < 1)
        size = 1;
    else if (size > box.y)
        size = box.y;
    // nearbyint rounds half to even in the default rounding mode.
    const float rounded = std::nearbyint(size);
    return static_cast<int>(std::clamp(rounded, std::nearbyint(minSize), std::nearbyint(maxSize)));
}

void UiExtensions::AutoResizeText(Engine::UI::TextElement* label, float minFontSize, float maxFontSize,
                                  Engine::UI::CallbackId& callback) {
    if (!label) return;
    // The callback is off the label while the style changes below, so the fit does not set itself
    // off through it.
    Engine::UI::EventCallback fn = label->TakeCallback(callback);

    auto& style = label->Style();
    const Engine::UI::StyleValue* width = style.Get(Engine::UI::PropertyId::Width);
    // Copied by value, because the width it points to is overwritten next.
    const std::optional<Engine::UI::StyleValue> savedWidth =
        width ? std::optional<Engine::UI::StyleValue>(*width) : std::nullopt;
    // The text is measured with automatic width and no bound, so a fixed width cannot influence
    // the result.
    style.SetWidth(Engine::UI::Length::Auto());
    const float fontSize = label->Resolved().fontSize;
    const Engine::Core::Vec2 measured = label->MeasureText(Engine::UI::TextEngine::Unbounded, fontSize);
    const Engine::UI::Rect& box = label->LayoutRect();
    const int fitted = FitFontSize(measured, {box.width, box.height}, minFontSize, maxFontSize);
    // Compared with the measured text height, not with the current font size: when the two agree,
    // the style is left alone.
    if (fitted != static_cast<int>(std::nearbyint(measured.y))) style.SetFontSize(static_cast<float>(fitted));

    // Puts the label's own width back, or clears the property if it had none, so that style rules
    // apply again.
    if (savedWidth)
        style.Set({Engine::UI::PropertyId::Width, {}, *savedWidth});
    else
        style.Clear(Engine::UI::PropertyId::Width);
    // Registering again gives a new id, written through the reference so that the next fit can
    // take the callback off. Nothing is registered if none was taken above.
    if (fn) callback = label->RegisterCallback(Engine::UI::EventType::GeometryChanged, std::move(fn));
}

std::shared_ptr<const Engine::UI::CallbackId> UiExtensions::FitTextOnGeometryChange(Engine::UI::TextElement* label,
                                                                                    float minFontSize,
                                                                                    float maxFontSize) {
    auto registration = std::make_shared<Engine::UI::CallbackId>();
    // The callback holds its own registration, which each fit renews.
    *registration = label->RegisterCallback(
        Engine::UI::EventType::GeometryChanged,
        [label, minFontSize, maxFontSize, registration](Engine::UI::UiEvent&) {
            AutoResizeText(label, minFontSize, maxFontSize, *registration);
        });
    // The caller shares the id with the callback, so it reads the current registration even after
    // many fits. The label is held as a plain pointer.
    return registration;
}

}  // namespace Framework::Core::UI::Documents
