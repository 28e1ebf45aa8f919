#pragma once
// The processing menu's student-rush button: starts the spawner's free (advertised) arrival
// promotion. While that promotion runs the button counts its time down ("mm:ss", never below
// "00:00"); while a paid promotion runs it is disabled; with none running it is enabled exactly
// when the spawner still grants a free promotion today.
//
// Layout elements: "button", "default", "counter", "timer_text".
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Engine::UI {
class Button;
class Element;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction::Student {
class IStudentSpawnInterval;
class IStudentSpawnPromotionData;
}  // namespace Game::Abstraction::Student

namespace Game::Station::UI {

class StudentRushButton : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    // The spawner's promotion the button starts.
    static constexpr int32_t ViralSensationIndex = 3;

    // Resolves the spawner through the parent menu.
    StudentRushButton(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void Refresh();

    Engine::UI::Button* GetButton() const { return button; }
    Engine::UI::Element* CounterContainer() const { return counterContainer; }
    Engine::UI::Element* DefaultContainer() const { return defaultContainer; }
    Engine::UI::TextElement* TimerText() const { return timerText; }

private:
    void UpdateTimer();

    Engine::UI::Button* button = nullptr;
    Engine::UI::Element* counterContainer = nullptr;
    Engine::UI::Element* defaultContainer = nullptr;
    Engine::UI::TextElement* timerText = nullptr;
    Abstraction::Student::IStudentSpawnPromotionData* selectedPromotion = nullptr;
    Abstraction::Student::IStudentSpawnInterval* spawnInterval = nullptr;
    Engine::Core::Connections events;
};

}  // namespace Game::Station::UI
