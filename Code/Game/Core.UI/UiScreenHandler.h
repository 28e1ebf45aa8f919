#pragma once
// Opens or closes one named screen from a scene object (bound to a world object's events in
// the scene), with the source "World". Inert when no screen has that name.
#include <string>

#include "Framework/Abstraction/IWorkSpace.h"
#include "Framework/Core/BaseComponent.h"

namespace Game::Core::UI {

class UiScreenHandler final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("screenName", screenName);
    }

    // The screen's name is looked up when the component is created.
    void SetScreenName(std::string name) { screenName = std::move(name); }
    void OpenMenu();
    void CloseMenu();
    Framework::Abstraction::IWorkSpace* WorkSpace() const { return workSpace; }

protected:
    void OnCreated() override;

private:
    std::string screenName;
    Framework::Abstraction::IWorkSpace* workSpace = nullptr;
};

}  // namespace Game::Core::UI
