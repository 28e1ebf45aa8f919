#pragma once
// One of the five teacher attributes on the teacher tab: its name, and while the teacher has
// reached its level its bonus now and at the next level ("{0} %"); before that it is disabled
// and says at which level it unlocks ("Unlock at Lvl{0}"). An attribute the teacher's template
// does not list (a template with fewer levels) is hidden, never read.
//
// Layout elements: "attribute_icon", "attribute_details_container" holding
// "current_value_text" and "next_value_text", "attribute_name_text", "unlock_text".
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Station/Progression/Teacher/Teacher.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Station::UI {

class TeacherAttributeUi : public Framework::Core::UI::Documents::UiElementBase<Progression::Teacher::Teacher*> {
public:
    static constexpr std::string_view UnlockLevelFormat = "Unlock at Lvl{0}";

    TeacherAttributeUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root, int32_t index)
        : UiElementBase(parent, root), index(index) {}

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override;
    void ClearEvents() override;
    // Throws std::out_of_range for an attribute type outside the five.
    void LoadData(Progression::Teacher::Teacher* teacher) override;
    bool Refresh() override;

    int32_t Index() const { return index; }
    // Whether the template lists this attribute.
    bool HasLevel() const { return hasLevel; }
    bool IsLocked() const;
    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::Element* DetailsContainer() const { return detailsContainer; }
    Engine::UI::TextElement* NameLabel() const { return nameLabel; }
    Engine::UI::TextElement* UnlockLabel() const { return unlockLabel; }
    Engine::UI::TextElement* CurrentValueLabel() const { return currentValueLabel; }
    Engine::UI::TextElement* NextValueLabel() const { return nextValueLabel; }

private:
    Engine::UI::Element* icon = nullptr;
    Engine::UI::Element* detailsContainer = nullptr;
    Engine::UI::TextElement* nameLabel = nullptr;
    Engine::UI::TextElement* unlockLabel = nullptr;
    Engine::UI::TextElement* currentValueLabel = nullptr;
    Engine::UI::TextElement* nextValueLabel = nullptr;
    int32_t index;
    bool hasLevel = false;
    Progression::Teacher::TeacherLevel levelData;
    Engine::Core::Connection levelUp;
};

}  // namespace Game::Station::UI
