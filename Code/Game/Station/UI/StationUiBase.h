#pragma once
// The base of the five station menus (one per kind of station state, T): each menu exists once
// and is filled with whichever station it is opened for. LoadState loads a station; an open menu
// loaded with another station of its kind switches in place (events cleared, the new station
// loaded, events registered again, refreshed), so it never hides and the camera keeps its zoom.
// A tap on the menu's own background ("root", not one of its children) closes it, unless it
// comes within 0.1 s of game time of the showing (never while the time scale is 0).
//
// Layout elements: "root".
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/UI/Element.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"

namespace Game::Station::UI {

template <class T>
class StationUiBase : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr double BackgroundTapGuard = 0.1;

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    void LoadState(T* state) {
        if (!IsInitialized() || !state) return;
        if (IsVisible() && state != stationState) {
            ClearEvents();
            stationState = state;
            LoadExtraState(*state);
            RegisterEvents();
            Refresh();
            return;
        }
        stationState = state;
        LoadExtraState(*state);
    }

    void ShowScreen(const std::string& source) override {
        showTime = Engine::Core::Application::Current().GetTime().time;
        MenuComponent::ShowScreen(source);
    }

    T* StationState() const { return stationState; }
    Engine::UI::Element* MainContainer() const { return mainContainer; }
    double ShowTime() const { return showTime; }

protected:
    // Builds the menu's rows for the new station.
    virtual void LoadExtraState(T& state) = 0;

    // Subclasses call these first from their own element lookup and button set-up.
    void SetScreenElements() override { mainContainer = this->template Required<>("root"); }
    void RegisterButtonCallbacks() override {
        mainContainer->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent& e) {
            if (e.target != mainContainer) return;
            if (Engine::Core::Application::Current().GetTime().time - showTime < BackgroundTapGuard) return;
            HideScreen("CloseButton");
        });
    }

    T* stationState = nullptr;
    Engine::UI::Element* mainContainer = nullptr;
    double showTime = 0;
};

}  // namespace Game::Station::UI
