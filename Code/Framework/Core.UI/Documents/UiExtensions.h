#pragma once
// Small helpers of the UI-document screens: showing and hiding, style-class switches, where an
// element lies on the screen, a press made by code, and fitting a label's font to its box.
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/UI/PanelSettings.h"
#include "Engine/UI/UiEvent.h"

namespace Engine::Core {
class Transform;
}
namespace Engine::Render {
class Camera;
}
namespace Engine::UI {
class Element;
class TextElement;
}  // namespace Engine::UI

namespace Framework::Core::UI::Documents {

class UiExtensions {
public:
    // Display flex (visible) or none. Null elements are left alone.
    static void SetVisible(Engine::UI::Element* element, bool visible);
    static void Show(Engine::UI::Element* element) { SetVisible(element, true); }
    static void Hide(Engine::UI::Element* element) { SetVisible(element, false); }
    // The element's own display: its inline value when set, else what the sheets gave it.
    static bool IsDisplayedSelf(const Engine::UI::Element& element);

    // Adds `a` when toggle and missing; removes it when not toggle and present.
    static void ToggleClass(Engine::UI::Element* element, std::string_view a, bool toggle);
    // The wanted class is `a` when toggle, else `b`; when the element has it nothing happens,
    // otherwise it is added and the other removed.
    static void ToggleClass(Engine::UI::Element* element, std::string_view a, std::string_view b, bool toggle);

    // World position zero, local rotation none, local scale 1.
    static void ResetTransformation(Engine::Core::Transform& transform);

    // Screen pixels per panel unit of a document with these settings on that camera's pixels.
    // Throws std::out_of_range for a match mode outside the three.
    static float PanelToCameraScale(const Engine::UI::PanelSettings& settings, const Engine::Render::Camera& camera);
    // The centre of the element in the camera's pixels, from the bottom-left with y up (z 0);
    // zero without an element or camera. A null camera means the main camera.
    static Engine::Core::Vec3 GetScreenPosition(const Engine::UI::Element* element,
                                                const Engine::Render::Camera* camera,
                                                const Engine::UI::PanelSettings& settings);
    static Engine::Core::Vec3 GetWorldPosition(const Engine::UI::Element* element, const Engine::Render::Camera* camera,
                                               const Engine::UI::PanelSettings& settings);
    static Engine::Core::Vec3 GetViewPortPosition(const Engine::UI::Element* element,
                                                  const Engine::Render::Camera* camera,
                                                  const Engine::UI::PanelSettings& settings);
    // The element's laid-out size in the camera's pixels (z 0).
    static Engine::Core::Vec3 GetScaledSize(const Engine::UI::Element* element, const Engine::Render::Camera* camera,
                                            const Engine::UI::PanelSettings& settings);

    // A click through the element's document, then a submit, as a real press would (the
    // tutorial presses buttons for the player). False when nothing received them.
    static bool TriggerClick(Engine::UI::Element* element);

    // The font size that fits a text measured at (width, height) for its current size into a
    // box: height × box width / max(width, 1), at least 1 and at most the box's height, rounded
    // half to even and clamped to [minSize, maxSize].
    static int FitFontSize(Engine::Core::Vec2 measured, Engine::Core::Vec2 box, float minSize, float maxSize);
    // Fits the label's font size to its laid-out box, from the label's geometry-changed callback
    // registered as `callback` (its registration, renewed here): takes the callback off, sets
    // the style width to auto, measures the text on one line at its current size, sets the
    // FitFontSize result when it differs, then restores the width and registers the callback
    // again. Registered again inside the document's update, the callback does not hear the
    // geometry change the new font makes, so each fit costs one geometry pass.
    static void AutoResizeText(Engine::UI::TextElement* label, float minFontSize, float maxFontSize,
                               Engine::UI::CallbackId& callback);
    // Registers AutoResizeText as the label's geometry-changed callback. The registration it
    // returns is renewed by every fit; it is the one to unregister.
    static std::shared_ptr<const Engine::UI::CallbackId> FitTextOnGeometryChange(Engine::UI::TextElement* label,
                                                                                 float minFontSize,
                                                                                 float maxFontSize);
};

}  // namespace Framework::Core::UI::Documents
