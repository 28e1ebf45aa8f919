/*
 * Looks up an icon and two texts by the names given at construction and passes pictures and
 * strings on to them.
 */
#include "Framework/Core.UI/Documents/SimpleLabel.h"

#include "Engine/UI/TextElement.h"

namespace Framework::Core::UI::Documents {

SimpleLabel::SimpleLabel(MenuComponent* screen, Engine::UI::Element* root, std::string iconId, std::string titleId,
                         std::string contentId)
    : UiElementBase<>(screen, root),
      iconId(std::move(iconId)),
      titleId(std::move(titleId)),
      contentId(std::move(contentId)) {}

// Until this has run, and for a name that is not found, the pointers stay null and the matching
// setter does nothing, so a layout may leave parts out.
void SimpleLabel::FindUiReferences() {
    if (!root) return;
    icon = root->Q(iconId);
    titleText = root->Q<Engine::UI::TextElement>(titleId);
    contentText = root->Q<Engine::UI::TextElement>(contentId);
}

void SimpleLabel::SetIcon(const Engine::Render::Sprite* picture) {
    if (icon) icon->Style().SetBackgroundImage(picture);
}

void SimpleLabel::SetTitle(const std::string& text) {
    if (titleText) titleText->SetText(text);
}

void SimpleLabel::SetContent(const std::string& text) {
    if (contentText) contentText->SetText(text);
}

}  // namespace Framework::Core::UI::Documents
