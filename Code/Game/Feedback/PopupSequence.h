#pragma once
// The one animation of a resource popup, world or canvas: the container scales in from 0 over
// showDuration (out-back), holds showDuration, then over hideDuration rises by moveDistance from
// wherever it stands then (out-cubic) while its icon and label fade out (in-cubic), and calls
// `done`. With the defaults it lasts 1.4 s.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Feedback {

struct PopupTimings {
    float showDuration = 0.2f;
    float hideDuration = 1.0f;
    float moveDistance = 2.0f;
};

// The rise reads and writes the height (world Y or anchored Y); the fade sets the icon's and
// the label's alpha together.
Engine::Tween::Tween PlayPopupSequence(const PopupTimings& timings, Engine::Core::Transform* container,
                                       std::function<float()> getHeight, std::function<void(float)> setHeight,
                                       std::function<void(float)> setAlpha, std::function<void()> done);

// The same for a popup in the world: it rises in world Y from wherever it stands.
Engine::Tween::Tween PlayWorldPopupSequence(const PopupTimings& timings, Engine::Core::Transform& popup,
                                            Engine::Core::Transform* container, std::function<void(float)> setAlpha,
                                            std::function<void()> done);

// A popup's look for a resource: the label reads `text` in the resource's colours, the icon
// shows the resource's icon (world or canvas parts alike).
template <class Label, class Icon>
void SetPopupLook(Label* label, Icon* icon, const Abstraction::IResource* resourceData, const std::string& text) {
    if (label) {
        label->SetText(text);
        if (resourceData) {
            label->SetColor(resourceData->TextColor());
            label->SetOutlineColor(resourceData->TextOutlineColor());
        }
    }
    if (icon && resourceData) icon->SetSprite(resourceData->Icon());
}

// Stops a sequence where it stands (no completion callbacks) and forgets it.
inline void StopSequence(Engine::Tween::Tween& sequence) {
    if (sequence.IsActive()) sequence.Kill();
    sequence = {};
}

// A popup's label: "+" and the count in plain digits (1500 reads +1500, never grouped or scaled).
std::string PopupText(uint64_t count);

}  // namespace Game::Feedback
