#pragma once
// The parts of a screen (rows, tabs, labels, sub-panels): each binds to its screen and its own
// root element. Initialize finds the part's elements, then sets up its buttons; the owning
// screen calls RegisterEvents and ClearEvents from its own register and clear steps, so a part
// is subscribed exactly while its screen is. UiElementBase<T> adds one data item: LoadData
// stores it (subclasses add their work) and Refresh draws it.
#include <string>
#include <string_view>
#include <utility>

#include "Engine/UI/Element.h"
#include "Framework/Core.UI/Documents/RequiredElement.h"

namespace Framework::Core::UI::Documents {

class MenuComponent;

template <class T = void>
class UiElementBase;

template <>
class UiElementBase<void> {
public:
    UiElementBase(MenuComponent* parent, Engine::UI::Element* root) : parent(parent), root(root) {}
    virtual ~UiElementBase() = default;
    UiElementBase(const UiElementBase&) = delete;
    UiElementBase& operator=(const UiElementBase&) = delete;

    virtual void Initialize() {
        FindUiReferences();
        SetupButtons();
    }
    virtual void FindUiReferences() = 0;
    virtual void SetupButtons() = 0;
    virtual void RegisterEvents() = 0;
    virtual void ClearEvents() = 0;

    // Display flex or none on the part's root.
    void SetVisible(bool visible);

    // The element of that name and type inside scope (the part's root when null). A layout
    // without it is a fatal error naming the screen's layout file and the element, raised when
    // the screen is built, so no part runs with an element missing.
    template <class E = Engine::UI::Element>
    E* Required(std::string_view name, Engine::UI::Element* scope = nullptr) const {
        return &RequireElement<E>(scope ? scope : root, name, LayoutFile());
    }
    // The owning screen's layout file (below Data/UI), for the messages.
    const std::string& LayoutFile() const;

    MenuComponent* Parent() const { return parent; }
    Engine::UI::Element* Root() const { return root; }
    operator Engine::UI::Element*() const { return root; }

protected:
    MenuComponent* parent;
    Engine::UI::Element* root;
};

template <class T>
class UiElementBase : public UiElementBase<void> {
public:
    using UiElementBase<void>::UiElementBase;

    virtual void LoadData(T item) { data = std::move(item); }
    // False when there was nothing to show.
    virtual bool Refresh() = 0;
    const T& Data() const { return data; }

protected:
    T data{};
};

}  // namespace Framework::Core::UI::Documents
