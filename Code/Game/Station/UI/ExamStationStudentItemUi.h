#pragma once
// One student type an exam promotes to: its name and picture, the exam's success chance for it
// ("{0}%"), and three rank marks, mark i enabled once the type's experience reaches the
// requirement of its reward i (a reward the type lacks requires 0). No buttons, no events.
//
// Layout elements: "name_label", "advancement_value_label", "character_icon", "rating_1" to
// "rating_3".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/RequiredElement.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/Student/IStudentType.h"

namespace Game::Station::UI {

class ExamStationStudentItemUi : public Framework::Core::UI::Documents::UiElementBase<Abstraction::Student::IStudentType*> {
public:
    static constexpr int RatingCount = 3;

    // layoutFile: the row's own layout (below Data/UI), which a missing element's message names.
    ExamStationStudentItemUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root,
                             std::string layoutFile)
        : UiElementBase(parent, root), layoutFile(std::move(layoutFile)) {}

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}
    bool Refresh() override;
    void SetPercentage(int32_t percent);

    Engine::UI::TextElement* NameLabel() const { return nameLabel; }
    Engine::UI::TextElement* AdvancementValueLabel() const { return advancementValueLabel; }
    Engine::UI::Element* CharacterIcon() const { return characterIcon; }
    Engine::UI::Element* Rating(int i) const { return ratings[static_cast<size_t>(i)]; }

private:
    template <class E = Engine::UI::Element>
    E* Find(std::string_view name) const {
        return &Framework::Core::UI::Documents::RequireElement<E>(root, name, layoutFile);
    }

    std::string layoutFile;
    Engine::UI::TextElement* nameLabel = nullptr;
    Engine::UI::TextElement* advancementValueLabel = nullptr;
    Engine::UI::Element* characterIcon = nullptr;
    std::array<Engine::UI::Element*, RatingCount> ratings{};
};

}  // namespace Game::Station::UI
