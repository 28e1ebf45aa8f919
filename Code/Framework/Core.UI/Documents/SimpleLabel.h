#pragma once
// A part of an icon, a title and a content text, found under its root by three names.
#include <string>

#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Engine::Render {
class Sprite;
}
namespace Engine::UI {
class TextElement;
}

namespace Framework::Core::UI::Documents {

class SimpleLabel : public UiElementBase<> {
public:
    SimpleLabel(MenuComponent* screen, Engine::UI::Element* root, std::string iconId, std::string titleId,
                std::string contentId);

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}

    // The icon's background picture.
    void SetIcon(const Engine::Render::Sprite* picture);
    void SetTitle(const std::string& text);
    void SetContent(const std::string& text);

    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::TextElement* TitleText() const { return titleText; }
    Engine::UI::TextElement* ContentText() const { return contentText; }

private:
    std::string iconId, titleId, contentId;
    Engine::UI::Element* icon = nullptr;
    Engine::UI::TextElement* titleText = nullptr;
    Engine::UI::TextElement* contentText = nullptr;
};

}  // namespace Framework::Core::UI::Documents
