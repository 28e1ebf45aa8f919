#pragma once
// A row of a store dialog: a picture and a sentence, from any row record with Icon() and
// Description(). The bundle and crate dialogs' rows are this one widget over their own records.
//
// Layout elements: "icon", "text_label".
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Game::Store::UI {

template <class Row>
class DialogRowItem : public Framework::Core::UI::Documents::UiElementBase<Row> {
public:
    using Framework::Core::UI::Documents::UiElementBase<Row>::UiElementBase;

    void FindUiReferences() override {
        icon = this->Required("icon");
        descriptionLabel = this->template Required<Engine::UI::TextElement>("text_label");
    }
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}
    bool Refresh() override {
        icon->Style().SetBackgroundImage(this->data.Icon());
        descriptionLabel->SetText(this->data.Description());
        return true;
    }

    Engine::UI::Element* IconElement() const { return icon; }
    Engine::UI::TextElement* DescriptionLabel() const { return descriptionLabel; }

private:
    Engine::UI::Element* icon = nullptr;
    Engine::UI::TextElement* descriptionLabel = nullptr;
};

}  // namespace Game::Store::UI
