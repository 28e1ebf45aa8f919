#pragma once
// Makes elements by the type names of layout files. The built-in types are VisualElement,
// Label, Button, Toggle, ProgressBar, Slider, SliderInt, ScrollView and Image; custom elements
// register theirs (Register<RadialCounter>("RadialCounter")).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/UI/Element.h"

namespace Engine::UI {

class ElementFactory {
public:
    using Maker = std::function<std::unique_ptr<Element>()>;
    static void Register(const std::string& typeName, Maker maker);
    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // Null for an unknown type.
    static std::unique_ptr<Element> Create(std::string_view typeName);
    static bool Knows(std::string_view typeName);
};

}  // namespace Engine::UI
