#pragma once
// The elements a screen's layout must hold. A layout lacking one is a fault of the data, found
// when the screen is built at start-up: the game stops with one message naming the layout file
// and the element, rather than failing later on a missing element (or holding the splash).
#include <string>
#include <string_view>

#include "Engine/Core/FatalError.h"
#include "Engine/UI/Element.h"

namespace Framework::Core::UI::Documents {

template <class T = Engine::UI::Element>
T& RequireElement(Engine::UI::Element* in, std::string_view name, const std::string& layoutFile) {
    T* found = in ? in->Q<T>(name) : nullptr;
    if (!found)
        throw Engine::Core::FatalError("UI/" + layoutFile + ": the layout has no element \"" + std::string(name) +
                                       "\" of the kind the screen needs");
    return *found;
}

}  // namespace Framework::Core::UI::Documents
