#pragma once
// A row of a store dialog: a picture and a sentence, from any row record with Icon() and
// Description(). The bundle and crate dialogs' rows are this one widget over their own records.
//
// Layout elements: "icon", "text_label".
#include <array>
#include <memory>
#include <span>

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

// Row k shows rows[k] and is visible for k below the number of rows; the rest are hidden (an
// offer longer than its dialog shows its first rows).
template <class Item, size_t N, class Row>
void ShowRows(const std::array<std::unique_ptr<Item>, N>& items, std::span<const Row> rows) {
    for (size_t k = 0; k < N; ++k) {
        const bool shown = k < rows.size();
        if (shown) items[k]->LoadData(rows[k]);
        items[k]->SetVisible(shown);
    }
}

}  // namespace Game::Store::UI
